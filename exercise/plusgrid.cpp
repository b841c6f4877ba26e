#include "exercise/plusgrid.h"
#include "exercise/look.h"
#include "exercise/score.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include "page/units.h"
#include <algorithm>
#include <memory>

namespace exercise {

namespace {

void instantCheck(QLineEdit* box, bool key)
{
    const bool marked = box->text() == kMark;
    if (key)
        page::setBack(box, marked ? page::kRight : page::kWrong);
    else if (marked)
        page::setBack(box, page::kWrong);
}

void rowLockOut(QLineEdit* box, const std::vector<QLineEdit*>& row)
{
    if (box->text() != kMark)
        return;
    for (QLineEdit* other : row)
        if (other != box)
            other->setEnabled(false);
}

} // namespace

void bind(page::PageWindow& page, const PlusGrid& grid)
{
    Score* score = grid.points > 0 ? &Score::of(page) : nullptr;
    for (const QStringList& ids : grid.rows) {
        std::vector<QLineEdit*> row;
        for (const QString& id : ids)
            if (auto* box = page.control<QLineEdit>(id))
                row.push_back(box);
        for (QLineEdit* box : row) {
            const bool key = grid.keys.contains(box->objectName());
            auto scored = std::make_shared<bool>(false);
            QObject::connect(box, &QLineEdit::textChanged, box,
                             [box, key, row, score, scored, check = grid.check, lock = grid.lock, points = grid.points] {
                switch (check) {
                case PlusCheck::Instant: instantCheck(box, key); break;
                }
                switch (lock) {
                case PlusLock::RowLockOut: rowLockOut(box, row); break;
                }
                if (score && key && !*scored && box->text() == kMark) {
                    score->add(points);
                    *scored = true;
                }
            });
        }
    }
}

PlusGrid plusGrid(page::ControlRef frame, const GridTable& t, int points)
{
    PlusGrid grid;
    grid.points = points;
    const int rows = int(t.rowHeads.size()), cols = int(t.colHeads.size());
    const int right = t.left + t.across * (cols + 1), bottom = t.top + t.down * (rows + 1);
    for (int r = 0; r <= rows + 1; ++r)
        frame.line(QString(), t.left, t.top + t.down * r, right, t.top + t.down * r);
    for (int c = 0; c <= cols + 1; ++c)
        frame.line(QString(), t.left + t.across * c, t.top, t.left + t.across * c, bottom);
    const page::Font heading{QStringLiteral("MS Sans Serif"), 12, page::Bold};
    const auto head = [&](const QString& name, int l, int top, const QString& caption) {
        frame.label(name, l, top, t.headWidth, t.headHeight)
            .caption(caption)
            .fore(kBlue)
            .font(heading.name, heading.points, heading.style)
            .centred()
            .transparent();
    };
    for (int c = 0; c < cols; ++c)
        head(t.colHeadNames.value(c), t.left + t.across * (c + 1) + 120, t.top + 120, t.colHeads[c]);
    int n = t.firstBox;
    for (int r = 0; r < rows; ++r) {
        const int top = t.top + t.down * (r + 1) + 120;
        head(t.rowHeadNames.value(r), t.left + 120, top, t.rowHeads[r]);
        QStringList row;
        for (int c = 0; c < cols; ++c, ++n) {
            const QString id = QStringLiteral("Text") + QString::number(n);
            frame.textBox(id, t.left + t.across * (c + 1) + 120, top, t.boxWidth, t.boxHeight);
            row << id;
            if (r < int(t.keys.size()) && std::find(t.keys[r].begin(), t.keys[r].end(), c + 1) != t.keys[r].end())
                grid.keys << id;
        }
        grid.rows.push_back(row);
    }
    wire(frame.page(), grid);
    return grid;
}

} // namespace exercise
