// Each crossword filled in with its answers: every letter cell turns green, the other crossword of
// the page and the pre-filled cells keep their colours, and the marked keyword line reads its word.
// Also: every crossword can be scrolled fully into view.
#include "tests/pages/crosswords/typing.h"
#include "tests/support.h"
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "page/controls.h"

using namespace Qt::StringLiterals;
using testing::baseOf;
using testing::box;

namespace {

// A word of a crossword: its boxes in word order and its letters ("." for a square whose letter
// is given on the page and left alone).
struct Answer {
    QStringList boxes;
    QString letters;
};

QStringList run(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << u"Text%1"_s.arg(first + i);
    return out;
}

Answer ran(int first, const QString& letters) { return {run(first, int(letters.size())), letters}; }

QList<Answer> answersOf(const QString& crossword)
{
    if (crossword == u"A")
        return {{run(1, 6), u"робити"_s},
                {{u"Text17"_s, u"Text10"_s, u"Text18"_s, u"Text19"_s, u"Text15"_s, u"Text20"_s}, u"стояти"_s},
                {{u"Text7"_s, u"Text2"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text11"_s}, u"точити"_s},
                {{u"Text12"_s, u"Text5"_s, u"Text13"_s, u"Text14"_s, u"Text15"_s, u"Text16"_s}, u"стерти"_s}};
    if (crossword == u"B")
        return {ran(21, u"вирівнювати"_s), ran(32, u"перевертати"_s), ran(43, u"прокидатися"_s),
                ran(54, u"перевозити"_s),  ran(64, u"бризкати"_s),    ran(72, u"винаходити"_s),
                ran(82, u"уточнювати"_s),  ran(92, u"переганяти"_s),  ran(102, u"розгинатися"_s),
                ran(113, u"відкривати"_s), ran(123, u"переймати"_s)};
    if (crossword == u"C")
        return {ran(1, u".имало"_s), ran(7, u".ніяк"_s), ran(12, u"о.ьде"_s),
                ran(17, u".аки"_s),  ran(21, u".удись"_s), ran(27, u".бияк"_s)};
    if (crossword == u"D")
        return {ran(32, u"часом"_s), ran(37, u"абияк"_s), ran(42, u"конче"_s), ran(47, u"додолу"_s),
                ran(53, u"гучно"_s), ran(58, u"навіки"_s), ran(64, u"чемно"_s)};
    if (crossword == u"E")
        return {ran(74, u"прадавньо"_s), ran(66, u"праворуч"_s), ran(57, u"випадково"_s), ran(50, u"босоніж"_s),
                ran(43, u"ліворуч"_s),   ran(37, u"обіруч"_s),   ran(29, u"врукопаш"_s),  ran(19, u"водносталь"_s),
                ran(10, u"випадково"_s), ran(1, u"повсякчас"_s)};
    if (crossword == u"F")
        return {{run(1, 8) << u"Text50"_s, u"хтозна.що"_s},
                ran(9, u"такий"_s),  ran(14, u"якийсь"_s), ran(20, u"сам"_s),    ran(23, u"себе"_s),
                ran(27, u"інший"_s), ran(32, u"кожний"_s), ran(38, u"нашими"_s), ran(44, u"ніякий"_s)};
    if (crossword == u"G")
        return {ran(1, u"доївши"_s),     ran(7, u"дрижачи"_s),    ran(14, u"намагавшись"_s), ran(25, u"кажучи"_s),
                ran(31, u"встеливши"_s), ran(40, u"обминувши"_s), ran(49, u"прядучи"_s),     ran(57, u"ідучи"_s)};
    if (crossword == u"H")
        return {ran(1, u"перекір"_s), ran(8, u"вмисне"_s), ran(14, u"зло"_s), ran(17, u"впаки"_s),
                ran(22, u"виворіт"_s)};
    return {};
}

// The letter boxes of the content frame lying between the two thick lines of the given colour that
// run along the keyword line, read in order along it.
QString keywordLine(page::PageWindow* p, Qt::Orientation along, std::uint32_t colour)
{
    auto* frame = p->control<QWidget>(u"Frame1"_s);
    QList<page::Line*> sides;
    for (page::Line* l : frame->findChildren<page::Line*>(Qt::FindDirectChildrenOnly)) {
        const bool vertical = l->from().x() == l->to().x();
        if (l->penWidth() == 2 && vertical == (along == Qt::Vertical) &&
            page::toBgr(l->palette().color(QPalette::WindowText)) == colour)
            sides << l;
    }
    if (sides.size() != 2)
        return u"(%1 thick lines)"_s.arg(sides.size());
    const auto across = [&](QPoint pt) { return along == Qt::Vertical ? pt.x() : pt.y(); };
    const auto lengthwise = [&](QPoint pt) { return along == Qt::Vertical ? pt.y() : pt.x(); };
    const int lo = std::min(across(sides[0]->from()), across(sides[1]->from()));
    const int hi = std::max(across(sides[0]->from()), across(sides[1]->from()));
    QList<QLineEdit*> cells;
    for (QLineEdit* b : frame->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QPoint c = b->geometry().center();
        if (across(c) > lo && across(c) < hi && lengthwise(c) > lengthwise(sides[0]->from()) &&
            lengthwise(c) < lengthwise(sides[0]->to()))
            cells << b;
    }
    std::sort(cells.begin(), cells.end(), [&](QLineEdit* a, QLineEdit* b) {
        return lengthwise(a->geometry().center()) < lengthwise(b->geometry().center());
    });
    QString word;
    for (QLineEdit* b : cells)
        word += b->text();
    return word;
}

} // namespace

class CrosswordsSolved : public QObject {
    Q_OBJECT
private slots:
    void solved_data();
    void solved();
    void everythingScrollsIntoView_data();
    void everythingScrollsIntoView();
};

void CrosswordsSolved::solved_data()
{
    QTest::addColumn<QString>("crossword");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("keyword");      // read between the thick lines; empty for none
    QTest::addColumn<int>("keywordDir");       // Qt::Vertical for a column
    QTest::addColumn<uint>("keywordColour");
    QTest::addColumn<QStringList>("others");   // boxes of the page's other crossword, left white

    const QStringList none;
    QTest::newRow("A") << u"A"_s << u"Kroswordu"_s << u"Command1"_s << 20 << QString() << 0 << 0u
                       << QStringList{u"Text21"_s, u"Text131"_s};
    QTest::newRow("B") << u"B"_s << u"Kroswordu"_s << u"Command3"_s << 111 << u"недоконаний"_s
                       << int(Qt::Vertical) << 0x00FF0000u << QStringList{u"Text1"_s, u"Text20"_s};
    QTest::newRow("C") << u"C"_s << u"Kroswordu1"_s << u"Command1"_s << 25 << QString() << 0 << 0u
                       << QStringList{u"Text32"_s, u"Text68"_s};
    QTest::newRow("D") << u"D"_s << u"Kroswordu1"_s << u"Command3"_s << 37 << QString() << 0 << 0u
                       << QStringList{u"Text2"_s, u"Text31"_s};
    QTest::newRow("E") << u"E"_s << u"Kroswordu2"_s << u"Command1"_s << 82 << u"прислівник"_s
                       << int(Qt::Horizontal) << 0x000000FFu << none;
    QTest::newRow("F") << u"F"_s << u"Kroswordu3"_s << u"Command1"_s << 49 << u"займенник"_s
                       << int(Qt::Vertical) << 0x000000FFu << none;
    // Its column runs through the middle letter of every word.
    QTest::newRow("G") << u"G"_s << u"Kroswordu4"_s << u"Command1"_s << 60 << u"їжажлнду"_s
                       << int(Qt::Vertical) << 0x00FF0000u << none;
    QTest::newRow("H") << u"H"_s << u"Kroswordu5"_s << u"Command1"_s << 28 << QString() << 0 << 0u << none;
}

void CrosswordsSolved::solved()
{
    QFETCH(QString, crossword);
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(int, cells);
    QFETCH(QString, keyword);
    QFETCH(int, keywordDir);
    QFETCH(uint, keywordColour);
    QFETCH(QStringList, others);

    auto r = testing::textbook();
    page::PageWindow* p = r->show(page);
    QVERIFY(p);
    auto* frame = p->control<QWidget>(u"Frame1"_s);
    QHash<QLineEdit*, std::uint32_t> before;
    for (QLineEdit* b : frame->findChildren<QLineEdit*>())
        before.insert(b, baseOf(b));

    QSet<QLineEdit*> letterCells;
    for (const Answer& a : answersOf(crossword)) {
        QCOMPARE(a.boxes.size(), a.letters.size());
        for (int i = 0; i < a.boxes.size(); ++i) {
            if (a.letters[i] == u'.')
                continue;
            QLineEdit* b = box(p, a.boxes[i]);
            QVERIFY(b);
            testing::type(b, a.letters.mid(i, 1));
            letterCells.insert(b);
        }
    }
    QCOMPARE(int(letterCells.size()), cells);

    testing::click(testing::find(p, button));
    for (QLineEdit* b : std::as_const(letterCells))
        QVERIFY2(baseOf(b) == page::kRight, qPrintable(b->objectName()));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!letterCells.contains(it.key()))
            QVERIFY2(baseOf(it.key()) == it.value(), qPrintable(it.key()->objectName()));
    }
    for (const QString& id : others)
        QCOMPARE(baseOf(box(p, id)), 0x00FFFFFFu);

    if (!keyword.isEmpty())
        QCOMPARE(keywordLine(p, Qt::Orientation(keywordDir), keywordColour), keyword);

    // Pressed again with nothing changed: the same colours.
    testing::click(testing::find(p, button));
    for (QLineEdit* b : std::as_const(letterCells))
        QCOMPARE(baseOf(b), page::kRight);
}

void CrosswordsSolved::everythingScrollsIntoView_data()
{
    QTest::addColumn<QString>("page");
    for (const char* name : {"Kroswordu", "Kroswordu1", "Kroswordu2", "Kroswordu3", "Kroswordu4", "Kroswordu5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every letter cell and check button of the page can be brought wholly into view between the top
// of the window and its button bar, left of the page scroll.
void CrosswordsSolved::everythingScrollsIntoView()
{
    QFETCH(QString, page);
    auto r = testing::textbook();
    page::PageWindow* p = r->show(page);
    auto* frame = p->control<QWidget>(u"Frame1"_s);
    auto* bar = p->control<QWidget>(u"Frame2"_s);
    auto* scroll = p->control<QScrollBar>(u"VScroll1"_s);
    const int right = scroll ? scroll->x() : p->width();
    QList<QWidget*> controls;
    for (QLineEdit* b : frame->findChildren<QLineEdit*>())
        controls << b;
    for (QPushButton* b : frame->findChildren<QPushButton*>())
        controls << b;
    QVERIFY(!controls.isEmpty());

    for (QWidget* w : std::as_const(controls)) {
        bool seen = false;
        const int steps = scroll ? scroll->maximum() / 1000 + 1 : 1;
        for (int s = 0; s <= steps && !seen; ++s) {
            if (scroll)
                scroll->setValue(std::min(s * 1000, scroll->maximum()));
            const QRect g(w->mapTo(p, QPoint(0, 0)), w->size());
            seen = g.top() >= 0 && g.bottom() < bar->y() && g.left() >= 0 && g.right() < right;
        }
        QVERIFY2(seen, qPrintable(w->objectName()));
    }
}

QTEST_MAIN(CrosswordsSolved)
#include "test_crosswords_solved.moc"
