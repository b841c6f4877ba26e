#include "pages/crosswords/crossword.h"
#include "page/controls.h"
#include "page/fonts.h"
#include "page/pagewindow.h"
#include "page/units.h"
#include <QTextLayout>
#include <QHash>
#include <QLineEdit>
#include <set>
#include <utility>

namespace pages::crosswords {

namespace {

// One square of a word: its box, its letter, and whether the letter is given on the page.
struct Square {
    int row, col;
    QString box;
    QChar letter;
    bool given;
};

std::vector<Square> squaresOf(const Word& w)
{
    std::vector<Square> out;
    int at = 0;
    for (qsizetype i = 0; i < w.letters.size(); ++i) {
        bool given = false;
        QChar ch = w.letters[i];
        if (ch == u'[' && i + 2 < w.letters.size() && w.letters[i + 2] == u']') {
            given = true;
            ch = w.letters[i + 1];
            i += 2;
        }
        const int row = w.dir == Dir::Down ? w.row + at : w.row;
        const int col = w.dir == Dir::Across ? w.col + at : w.col;
        Q_ASSERT(at < w.boxes.size());
        out.push_back({row, col, w.boxes.value(at), ch, given});
        ++at;
    }
    Q_ASSERT(at == w.boxes.size());
    return out;
}

void setBase(QWidget* box, std::uint32_t colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, page::bgr(colour));
    box->setPalette(pal);
}

// Merges unit edges on one grid line into runs and draws each run as one thin line.
void drawRuns(page::ControlRef frame, Names& names, const std::vector<bool>& edge, bool horizontal, int fixed,
              int start, int step)
{
    const int n = int(edge.size());
    for (int i = 0; i < n;) {
        if (!edge[std::size_t(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && edge[std::size_t(j)])
            ++j;
        const int a = start + step * i, b = start + step * j;
        if (horizontal)
            frame.line(names.nextLine(), a, fixed, b, fixed);
        else
            frame.line(names.nextLine(), fixed, a, fixed, b);
        i = j;
    }
}

} // namespace

bool accepts(const Cell& cell, const QString& text)
{
    if (text.size() != 1)
        return false;
    return text[0] == cell.key || (cell.caseFree && text[0] == cell.key.toUpper());
}

void check(page::PageWindow& page, const std::vector<Cell>& cells)
{
    for (const Cell& c : cells) {
        if (auto* box = page.control<QLineEdit>(c.box))
            setBase(box, accepts(c, box->text()) ? page::kRight : page::kWrong);
    }
}

std::vector<Cell> Crossword::cells() const
{
    std::vector<Cell> out;
    QHash<QString, std::size_t> seen;
    for (const Word& w : words) {
        const std::vector<Square> squares = squaresOf(w);
        for (std::size_t i = 0; i < squares.size(); ++i) {
            const Square& s = squares[i];
            if (s.given)
                continue;
            const bool first = i == 0 && !w.continuesPrinted;
            if (auto it = seen.constFind(s.box); it != seen.constEnd()) {
                Q_ASSERT_X(out[*it].key == s.letter, "Crossword::cells", qPrintable(s.box));
                out[*it].caseFree = out[*it].caseFree || first;
                continue;
            }
            seen.insert(s.box, out.size());
            out.push_back({s.box, s.letter, first});
        }
    }
    return out;
}

void addCrossword(page::PageDesc& d, page::ControlRef frame, const Crossword& c, Names& names)
{
    const Grid& g = c.grid;
    const page::Font cellFont{QStringLiteral("MS Sans Serif"), 9.75, page::Bold};

    // Text boxes, one a used square, in word order.
    std::set<std::pair<int, int>> used;
    std::set<QString> made;
    for (const Word& w : c.words) {
        for (const Square& s : squaresOf(w)) {
            used.insert({s.row, s.col});
            if (!made.insert(s.box).second)
                continue;
            auto box = frame.textBox(s.box, g.colLeft(s.col) + g.boxDx, g.rowTop(s.row) + g.boxDy, g.boxW, g.boxH)
                           .font(cellFont.name, cellFont.points, cellFont.style);
            if (s.given) {
                const page::Font& pf = c.prefilled.font;
                box.text(QString(s.letter)).font(pf.name, pf.points, pf.style);
                if (c.prefilled.back)
                    box.back(*c.prefilled.back);
                if (c.prefilled.fore)
                    box.fore(*c.prefilled.fore);
            } else if (c.keyword && (c.keyword->dir == Dir::Down ? s.col : s.row) == c.keyword->index) {
                if (c.keyword->cellBack)
                    box.back(*c.keyword->cellBack);
                if (c.keyword->cellFore)
                    box.fore(*c.keyword->cellFore);
            }
        }
    }
    const auto isUsed = [&](int row, int col) { return used.count({row, col}) > 0; };

    // Thin lines along the outer edges of every used square.
    for (int r = 1; r <= g.rows + 1; ++r) {
        std::vector<bool> edge(std::size_t(g.cols));
        for (int col = 1; col <= g.cols; ++col)
            edge[std::size_t(col - 1)] = isUsed(r - 1, col) || isUsed(r, col);
        drawRuns(frame, names, edge, true, g.rowTop(r), g.left, g.squareW);
    }
    for (int col = 1; col <= g.cols + 1; ++col) {
        std::vector<bool> edge(std::size_t(g.rows));
        for (int r = 1; r <= g.rows; ++r)
            edge[std::size_t(r - 1)] = isUsed(r, col - 1) || isUsed(r, col);
        drawRuns(frame, names, edge, false, g.colLeft(col), g.top, g.squareH);
    }

    // The keyword line's two thick lines, over the whole grid.
    if (c.keyword && c.keyword->lines) {
        const KeywordLine& k = *c.keyword;
        const int right = g.colLeft(g.cols + 1), bottom = g.rowTop(g.rows + 1);
        for (int side = 0; side < 2; ++side) {
            if (k.dir == Dir::Down) {
                const int x = g.colLeft(k.index + side);
                frame.line(names.nextLine(), x, g.top, x, bottom).fore(*k.lines).width(2);
            } else {
                const int y = g.rowTop(k.index + side);
                frame.line(names.nextLine(), g.left, y, right, y).fore(*k.lines).width(2);
            }
        }
    }

    // Number labels.
    if (c.numbers) {
        const NumberLabels& n = *c.numbers;
        for (const Word& w : c.words) {
            if (w.number == 0)
                continue;
            int l = 0, t = 0;
            if (w.dir == Dir::Across) {
                l = g.colLeft(w.col) - n.acrossDx;
                t = g.rowTop(w.row) + (g.squareH - n.height) / 2;
            } else {
                l = g.colLeft(w.col) + (g.squareW - n.width) / 2;
                t = g.rowTop(w.row) - n.downDy;
            }
            if (w.labelLeft >= 0)
                l = w.labelLeft;
            if (w.labelTop >= 0)
                t = w.labelTop;
            frame.label(w.labelName.isEmpty() ? names.nextLabel() : w.labelName, l, t, n.width, n.height)
                .caption(QString::number(w.number))
                .fore(0x00FF0000)
                .font(QStringLiteral("MS Sans Serif"), n.points, page::Bold)
                .centred()
                .transparent();
        }
    }

    const CheckButton& b = c.button;
    frame.button(b.name, b.left, b.top, b.width, b.height).caption(b.caption).back(0x008080FF);
    d.wire([button = b.name, cells = c.cells()](page::PageWindow& w) {
        if (QWidget* control = w.control(button))
            page::onClick(control, [&w, cells] { check(w, cells); });
    });
}

void wordPerLine(Crossword& c, Dir dir, int firstLine, std::initializer_list<LineWord> words, bool continuesPrinted)
{
    int line = firstLine;
    for (const LineWord& w : words) {
        const bool across = dir == Dir::Across;
        c.words.push_back({.number = line, .dir = dir, .row = across ? line : w.start, .col = across ? w.start : line,
                           .letters = w.letters, .boxes = boxes(w.firstBox, int(w.letters.size())),
                           .continuesPrinted = continuesPrinted, .labelName = w.labelName});
        ++line;
    }
}

QStringList boxes(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("Text%1").arg(first + i);
    return out;
}

void underline(page::ControlRef frame, Names& names, int left, int top, int width, const page::Font& font,
               const QString& caption, qsizetype at, qsizetype length)
{
    Q_ASSERT(at >= 0 && at + length <= caption.size());
    // Laid out as the label lays out its caption, so that the line meets the drawn word.
    QTextLayout layout(QString(caption).replace(u'\n', QChar::LineSeparator), page::qtFont(font));
    QTextOption opt(Qt::AlignLeft);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(page::px(width));
        l.setPosition(QPointF(0, y));
        y += l.height();
    }
    layout.endLayout();
    const QTextLine l = layout.lineForTextPosition(int(at));
    if (!l.isValid())
        return;
    const int tw = page::kTwipsPerPixel;
    const int x0 = left + qRound(l.cursorToX(int(at)) * tw);
    const int x1 = left + qRound(l.cursorToX(int(at + length)) * tw);
    const int yy = top + qRound((l.y() + l.ascent() + 2) * tw);
    frame.line(names.nextLine(), x0, yy, x1, yy);
}

} // namespace pages::crosswords
