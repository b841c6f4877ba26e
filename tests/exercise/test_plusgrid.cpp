// Plus-mark grids: the instant plus check with the red repaint and the row lock-out, and the
// points of a key cell on a graded sheet.
#include <QApplication>
#include <QClipboard>

#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Two rows of three boxes: Text1 Text2 Text3 (key Text3) and Text4 Text5 Text6 (key Text4).
page::PageDesc fixture(int points)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000).back(exercise::kSheetBack);
    exercise::plusGrid(f, {240, 240, 600, 480, {u"А"_s, u"Б"_s}, {u"1"_s, u"2"_s, u"3"_s}, {}, {}, {{3}, {1}}},
                       points);
    return d;
}

QLineEdit* box(page::PageWindow* p, int n) { return qobject_cast<QLineEdit*>(testing::find(p, u"Text%1"_s.arg(n))); }

// Pastes the text into the box: one change of its text.
void paste(QLineEdit* b, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
}

// The boxes of the page by state: "g" green, "r" red, "w" white; upper case when enabled.
QString picture(page::PageWindow* p)
{
    QString out;
    for (int n = 1; n <= 6; ++n) {
        const std::uint32_t c = page::backOf(box(p, n));
        QChar ch = c == page::kRight ? u'g' : c == page::kWrong ? u'r' : c == kWhite ? u'w' : u'?';
        out += box(p, n)->isEnabled() ? ch.toUpper() : ch;
        if (n == 3)
            out += u' ';
    }
    return out;
}

// Runs "n:keys" steps: keys typed into box n, "<" for Backspace.
void run(page::PageWindow* p, const QString& steps)
{
    for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts)) {
        QLineEdit* b = box(p, s.section(u':', 0, 0).toInt());
        for (const QChar c : s.section(u':', 1))
            c == u'<' ? testing::backspace(b) : testing::type(b, QString(c));
    }
}

} // namespace

class PlusGrid : public QObject {
    Q_OBJECT
private slots:
    // One change of a box of a fresh grid: a key cell or another box given the text at once.
    void oneChange_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("key cell marked: green, row locked") << 3 << u"+"_s << u"wwG WWW"_s;
        QTest::newRow("key cell given a letter: red") << 3 << u"x"_s << u"WWR WWW"_s;
        QTest::newRow("key cell given two marks: red") << 3 << u"++"_s << u"WWR WWW"_s;
        QTest::newRow("key cell given a mark and a blank: red") << 3 << u"+ "_s << u"WWR WWW"_s;
        QTest::newRow("key cell given a blank and a mark: red") << 3 << u" +"_s << u"WWR WWW"_s;
        QTest::newRow("key cell given a full-width plus: red") << 3 << u"\uFF0B"_s << u"WWR WWW"_s;
        QTest::newRow("other box marked: red, row locked") << 1 << u"+"_s << u"Rww WWW"_s;
        QTest::newRow("other box given a letter: nothing") << 1 << u"x"_s << u"WWW WWW"_s;
        QTest::newRow("other box given a digit: nothing") << 5 << u"1"_s << u"WWW WWW"_s;
        QTest::newRow("other box given a hyphen: nothing") << 5 << u"-"_s << u"WWW WWW"_s;
        QTest::newRow("other box given a blank: nothing") << 2 << u" "_s << u"WWW WWW"_s;
        QTest::newRow("other box given two marks: nothing") << 2 << u"++"_s << u"WWW WWW"_s;
        QTest::newRow("rows are independent") << 4 << u"+"_s << u"WWW Gww"_s;
    }
    void oneChange()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture(0));
        paste(box(p.get(), n), text);
        QCOMPARE(box(p.get(), n)->text(), text);
        QCOMPARE(picture(p.get()), after);
    }

    void typing_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("letter then mark in the key cell") << u"3:x"_s << u"WWR WWW"_s;
        QTest::newRow("letter replaced by the mark") << u"3:x<+"_s << u"wwG WWW"_s;
        QTest::newRow("key cell's mark deleted: red, still locked") << u"3:+<"_s << u"wwR WWW"_s;
        QTest::newRow("other box's mark deleted: red, still locked") << u"1:+<"_s << u"Rww WWW"_s;
        QTest::newRow("second mark in the key cell") << u"3:++"_s << u"wwR WWW"_s;
        QTest::newRow("a wrong mark shuts the key cell out") << u"2:+ 3:+"_s << u"wRw WWW"_s;
        QTest::newRow("letters elsewhere keep the row open") << u"1:x 2:1 3:+"_s << u"wwG WWW"_s;
        QTest::newRow("mark, delete, mark again") << u"4:+<+"_s << u"WWW Gww"_s;
    }
    void typing()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture(0));
        run(p.get(), steps);
        QCOMPARE(picture(p.get()), after);
    }

    void aLockedBoxKeepsItsText()
    {
        auto p = testing::showPage(fixture(0));
        run(p.get(), u"1:x 3:+ 1:y"_s);
        QCOMPARE(box(p.get(), 1)->text(), u"x"_s);
        QCOMPARE(box(p.get(), 3)->text(), u"+"_s);
    }

    // Key cells worth 2 points each.
    void keyCellPoints_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("score");
        QTest::newRow("a mark earns") << u"3:+"_s << 2;
        QTest::newRow("another text earns nothing") << u"3:x<"_s << 0;
        QTest::newRow("letter replaced by the mark") << u"3:x<+"_s << 2;
        QTest::newRow("points stay when the mark goes") << u"3:+<"_s << 2;
        QTest::newRow("marked again earns nothing more") << u"3:+<+<+"_s << 2;
        QTest::newRow("a wrong mark first locks the key cell out") << u"1:+ 3:+"_s << 0;
        QTest::newRow("a mark in another box earns nothing") << u"5:+"_s << 0;
        QTest::newRow("both key cells") << u"3:+ 4:+"_s << 4;
    }
    void keyCellPoints()
    {
        QFETCH(QString, steps);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(2));
        run(p.get(), steps);
        QCOMPARE(exercise::Score::of(*p).value(), score);
    }
};

QTEST_MAIN(PlusGrid)
#include "test_plusgrid.moc"
