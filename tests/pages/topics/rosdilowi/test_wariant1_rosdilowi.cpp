// Punctuation practice sheet "Варіант 1": free option sets, check boxes, the ten questions on the
// passage answered by plus boxes that paint at once and never go back, and the inserted words to
// click.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;

namespace {

const QString kSheet = u"Wariant1_Rosdilowi"_s;
const QList<int> kKeyCells = {6, 14, 22, 30, 40, 44, 52, 53, 57, 65, 66, 72, 80, 95, 97, 98, 108, 113, 114, 128, 141};
constexpr std::uint32_t kLightCyan = 0x00FFFF80, kCyan = 0x00FFFF00;

// Every plus box of the ten questions, by the question's first plus box and the boxes' numbers.
QList<int> plusBoxes()
{
    QList<int> out = {2, 4, 6, 8, 13, 14, 16, 18, 20, 22, 24, 28, 29, 30};
    for (int first : {38, 52, 94, 108, 122, 136})
        for (int n = first; n < first + 7; ++n)
            out << n;
    out << 65 << 66 << 67 << 68 << 69 << 70 << 72;
    for (int n = 80; n < 87; ++n)
        out << n;
    return out;
}

} // namespace

class Wariant1Rosdilowi : public QObject {
    Q_OBJECT
private slots:
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Rosdilowi1"_s, u"Label6"_s, u"Label2"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.press(option(1, 0));
        s.type(6, u"+"_s);
        s.leaveAndReturn(u"Command1"_s, {u"Label2"_s});
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(s.shown(u"n11"_s));
        QCOMPARE(s.colour(6), page::kRight);
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        QVERIFY(s.allRight({option(1, 2), option(2, 2), option(3, 2), option(4, 1), option(5, 3), option(6, 2)},
                           {u"p13"_s, u"p23"_s, u"p33"_s, u"p42"_s, u"p54"_s, u"p63"_s}));
        QVERIFY(s.allRight({u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check7"_s, u"Check8"_s, u"Check9"_s,
                            u"Check11"_s},
                           {u"p71"_s, u"p72"_s, u"p73"_s, u"p81"_s, u"p82"_s, u"p83"_s, u"p85"_s}));
        for (int n : kKeyCells)
            s.type(n, u"+"_s);
        for (int n : plusBoxes()) {
            const std::uint32_t c = s.colour(n);
            QVERIFY2(kKeyCells.contains(n) ? c == page::kRight : c == kCyan || c == kLightCyan, qPrintable(QString::number(n)));
        }
        for (const QString& word : {u"Label36"_s, u"Label37"_s, u"Label38"_s, u"Label39"_s}) {
            s.press(u"Label35"_s);
            s.press(word);
            QVERIFY(s.shown(u"p111"_s) && !s.shown(u"n111"_s));
        }
    }

    // Before any answer nothing is judged; every plus box is empty in its cyan.
    void emptySheet()
    {
        testing::Sheet s(kSheet);
        for (const QString& id : {u"n11"_s, u"p13"_s, u"p71"_s, u"n84"_s, u"p111"_s, u"n111"_s})
            QVERIFY(!s.shown(id));
        const QList<int> light = {2, 6, 8, 13, 14, 16, 18, 20, 22, 24, 28, 29, 30, 38, 39};
        for (int n : plusBoxes()) {
            QVERIFY(s.box(n)->text().isEmpty());
            QCOMPARE(s.colour(n), light.contains(n) ? kLightCyan : kCyan);
        }
        QCOMPARE(s.box(1)->text(), u"1речення"_s);
        QCOMPARE(s.box(36)->text(), u"6 речення "_s);
    }

    // Only a "+" paints, at once; nothing paints a box back.
    void plusMarks_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<std::uint32_t>("colour");
        QTest::newRow("a key cell marked") << 6 << u"+"_s << page::kRight;
        QTest::newRow("another box marked") << 2 << u"+"_s << page::kWrong;
        QTest::newRow("a blank first") << 6 << u" +"_s << kLightCyan;
        QTest::newRow("a blank after the mark") << 14 << u"+ "_s << page::kRight;
        QTest::newRow("a second mark") << 40 << u"++"_s << page::kRight;
        QTest::newRow("a minus") << 40 << u"-"_s << kCyan;
        QTest::newRow("a full-width plus") << 40 << u"\uFF0B"_s << kCyan;
        QTest::newRow("the mark erased") << 44 << u"+<"_s << page::kRight;
        QTest::newRow("a wrong mark erased") << 2 << u"+<"_s << page::kWrong;
        QTest::newRow("question 3 like question 2") << 44 << u"+"_s << page::kRight;
    }
    void plusMarks()
    {
        QFETCH(int, box);
        QFETCH(QString, steps);
        QFETCH(std::uint32_t, colour);
        testing::Sheet s(kSheet);
        s.keys(u"Text%1"_s.arg(box), steps);
        QCOMPARE(s.colour(box), colour);
        QVERIFY(s.box(box)->isEnabled());
    }

    // A row takes any number of marks; sentence-number boxes and the legend are judged by nothing.
    void aRowTakesEveryMark()
    {
        testing::Sheet s(kSheet);
        for (int n = 52; n <= 58; ++n)
            s.type(n, u"+"_s);
        QCOMPARE(s.states(52, 58), u"GGRRRGR"_s);
        s.type(45, u"+"_s);
        s.type(u"Text9"_s, u"+"_s);
        QCOMPARE(s.box(45)->text(), u"1 речення+"_s);
        QCOMPARE(s.colour(u"Text9"_s), page::kWrong);
        QCOMPARE(s.colour(u"Text10"_s), page::kRight);
        QCOMPARE(s.colour(59), 0x00FFFFFFu);
    }

    void freeSets()
    {
        testing::Sheet s(kSheet);
        s.press(option(1, 2));
        s.press(option(1, 0));
        QVERIFY(!s.shown(u"p13"_s) && s.shown(u"n11"_s));
        s.press(option(2, 2));
        QVERIFY(s.shown(u"n11"_s) && s.shown(u"p23"_s));
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s));
        s.press(u"Check10"_s);
        s.press(u"Check10"_s);
        QVERIFY(s.shown(u"n84"_s));
    }

    void clicksInTheText()
    {
        testing::Sheet s(kSheet);
        s.press(u"Label35"_s);
        QVERIFY(s.shown(u"n111"_s) && !s.shown(u"p111"_s));
        s.press(u"Label38"_s);
        QVERIFY(s.shown(u"p111"_s) && !s.shown(u"n111"_s));
        s.press(u"Label35"_s);
        QVERIFY(s.shown(u"n111"_s) && !s.shown(u"p111"_s));
    }
};

QTEST_MAIN(Wariant1Rosdilowi)
#include "test_wariant1_rosdilowi.moc"
