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

bool marked(const QLineEdit* box) { return box->text() == kMark; }

// The instant plus check on one box; without the red repaint only a mark paints.
void instantCheck(QLineEdit* box, bool key, bool redRepaint)
{
    if (marked(box))
        page::setBack(box, key ? page::kRight : page::kWrong);
    else if (key && redRepaint)
        page::setBack(box, page::kWrong);
}

void rowLockOut(QLineEdit* box, const std::vector<QLineEdit*>& row)
{
    if (!marked(box))
        return;
    for (QLineEdit* other : row)
        if (other != box)
            other->setEnabled(false);
}

struct Box {
    QLineEdit* box;
    bool key;
};

// The grid's boxes found on the page, row by row.
std::vector<std::vector<Box>> boxesOf(page::PageWindow& page, const PlusGrid& grid)
{
    std::vector<std::vector<Box>> rows;
    for (const QStringList& ids : grid.rows) {
        std::vector<Box> row;
        for (const QString& id : ids)
            if (auto* box = page.control<QLineEdit>(id))
                row.push_back({box, grid.keys.contains(id)});
        rows.push_back(std::move(row));
    }
    return rows;
}

void markedOnlyCheck(const std::vector<std::vector<Box>>& rows)
{
    for (const auto& row : rows)
        for (const Box& b : row) {
            b.box->setEnabled(false);
            if (marked(b.box))
                page::setBack(b.box, b.key ? page::kRight : page::kWrong);
        }
}

int strictCheck(const std::vector<std::vector<Box>>& rows)
{
    for (const auto& row : rows)
        for (const Box& b : row)
            if (!b.key && marked(b.box))
                page::setBack(b.box, page::kWrong);
    int right = 0;
    for (const auto& row : rows)
        for (const Box& b : row)
            if (b.key) {
                page::setBack(b.box, marked(b.box) ? page::kRight : page::kWrong);
                right += marked(b.box) ? 1 : 0;
            }
    return right;
}

// The marks only: marked boxes painted and disabled, key cells first; returns the marked key cells.
int marksOnlyCheck(const std::vector<std::vector<Box>>& rows)
{
    int right = 0;
    for (const bool keys : {true, false})
        for (const auto& row : rows)
            for (const Box& b : row)
                if (b.key == keys && marked(b.box)) {
                    page::setBack(b.box, b.key ? page::kRight : page::kWrong);
                    b.box->setEnabled(false);
                    right += b.key ? 1 : 0;
                }
    return right;
}

// What a change of one box's text does: the instant check, a key cell's points, the lock rule.
struct Change {
    QLineEdit* box;
    bool key;
    std::vector<QLineEdit*> row;
    std::shared_ptr<const PlusGrid> grid;  // the rules, shared by the grid's boxes
    Score* score;
    std::shared_ptr<int> edits;  // the row's edit counter
    int quota;
    std::shared_ptr<std::vector<QLineEdit*>> edited;  // the row's boxes edited so far, for the edit lock
    int entries;
    bool scored = false;

    void operator()()
    {
        const bool instant = grid->check == PlusCheck::Instant || grid->check == PlusCheck::InstantNoRepaint;
        if (instant) {
            instantCheck(box, key, grid->check == PlusCheck::Instant);
            if (score && key && !scored && marked(box)) {
                score->add(grid->points);
                scored = true;
            }
        }
        switch (grid->lock) {
        case PlusLock::None: break;
        case PlusLock::RowLockOut: rowLockOut(box, row); break;
        case PlusLock::EditQuota:
            if (quota > 0 && ++*edits == quota)
                for (QLineEdit* b : row)
                    b->setEnabled(false);
            break;
        case PlusLock::EditLock:
            if (std::find(edited->begin(), edited->end(), box) == edited->end())
                edited->push_back(box);
            if (int(edited->size()) >= entries)
                for (QLineEdit* b : row)
                    if (std::find(edited->begin(), edited->end(), b) == edited->end())
                        b->setEnabled(false);
            break;
        }
    }
};

} // namespace

void bind(page::PageWindow& page, const PlusGrid& grid)
{
    auto rules = std::make_shared<const PlusGrid>(grid);
    const auto rows = boxesOf(page, grid);
    if (!grid.button.isEmpty()) {
        if (QWidget* button = page.control(grid.button))
            page::onClick(button, [rows, rules] {
                if (rules->check == PlusCheck::MarkedOnly)
                    markedOnlyCheck(rows);
                else if (rules->check == PlusCheck::Strict)
                    strictCheck(rows);
            });
    }
    const bool instant = grid.check == PlusCheck::Instant || grid.check == PlusCheck::InstantNoRepaint;
    if (!instant && grid.lock == PlusLock::None)
        return;
    Score* score = instant && grid.points > 0 ? &Score::of(page) : nullptr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& boxes = rows[r];
        std::vector<QLineEdit*> row;
        int quota = 0;
        for (const Box& b : boxes) {
            row.push_back(b.box);
            quota += b.key ? 1 : 0;
        }
        auto edits = std::make_shared<int>(0);
        auto edited = std::make_shared<std::vector<QLineEdit*>>();
        const int entries = r < grid.entries.size() ? std::max(1, grid.entries[r]) : 1;
        for (const Box& b : boxes) {
            auto change =
                std::make_shared<Change>(Change{b.box, b.key, row, rules, score, edits, quota, edited, entries});
            QObject::connect(b.box, &QLineEdit::textChanged, b.box, [change] { (*change)(); });
        }
    }
}

int strictCheck(page::PageWindow& page, const PlusGrid& grid) { return strictCheck(boxesOf(page, grid)); }

Step judgeGrid(PlusGrid grid)
{
    return [grid = std::move(grid)](page::PageWindow& page, Score& score) {
        const int right = grid.check == PlusCheck::MarksOnly ? marksOnlyCheck(boxesOf(page, grid))
                                                             : strictCheck(page, grid);
        score.add(right * grid.points);
    };
}

Step markPenalty(QStringList boxes)
{
    return [boxes = std::move(boxes)](page::PageWindow& page, Score& score) {
        for (const QString& id : boxes) {
            auto* box = page.control<QLineEdit>(id);
            if (!box)
                continue;
            if (marked(box))
                page::setBack(box, page::kWrong);
            if (page::backOf(box) == page::kWrong)
                score.take(1);
        }
    };
}

PlusGrid plusGrid(page::ControlRef frame, const GridTable& t, int points)
{
    PlusGrid grid;
    grid.points = points;
    grid.check = t.check;
    grid.lock = t.lock;
    grid.button = t.button;
    grid.entries = t.entries;
    const int rows = int(t.rowHeads.size()), cols = int(t.colHeads.size());
    const int head = t.headAcross > 0 ? t.headAcross : t.across;
    const auto colLeft = [&](int c) { return t.left + head + t.across * c; };  // column c from 0
    const int right = colLeft(cols), bottom = t.top + t.down * (rows + 1);
    for (int r = 0; r <= rows + 1; ++r)
        frame.line(QString(), t.left, t.top + t.down * r, right, t.top + t.down * r);
    frame.line(QString(), t.left, t.top, t.left, bottom);
    for (int c = 0; c <= cols; ++c)
        frame.line(QString(), colLeft(c), t.top, colLeft(c), bottom);
    const page::Font heading{QStringLiteral("MS Sans Serif"), t.headPoints, page::Bold};
    const auto headLabel = [&](const QString& name, int l, int top, const QString& caption) {
        frame.label(name, l, top, t.headWidth, t.headHeight)
            .caption(caption)
            .fore(t.headFore)
            .font(heading.name, heading.points, heading.style)
            .centred()
            .transparent();
    };
    for (int c = 0; c < cols; ++c)
        headLabel(t.colHeadNames.value(c), colLeft(c) + 120, t.top + 120, t.colHeads[c]);
    int n = t.firstBox;
    for (int r = 0; r < rows; ++r) {
        const int top = t.top + t.down * (r + 1) + 120;
        headLabel(t.rowHeadNames.value(r), t.left + 120, top, t.rowHeads[r]);
        QStringList row;
        for (int c = 0; c < cols; ++c, ++n) {
            const QString id = r < int(t.boxNames.size()) ? t.boxNames[r].value(c) : QStringLiteral("Text") + QString::number(n);
            frame.textBox(id, colLeft(c) + 120, top, t.boxWidth, t.boxHeight);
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
