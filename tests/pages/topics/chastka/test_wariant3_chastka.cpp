// The particle graded test sheet: its 60 points, the repeat-click penalty at the floor, and the nine
// marking rows of item 7 under row lock-out and edit quotas, judged strictly by the graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant3_chastka"_s;

const QStringList kRightOptions = {u"Option1(3)"_s, u"Option2(3)"_s, u"Option3(1)"_s,
                                   u"Option4(0)"_s, u"Option5(3)"_s, u"Option6(1)"_s};
const QList<int> kKeyCells = {3, 6, 10, 17, 18, 20, 25, 26, 32, 36, 38, 40, 41, 42, 43, 44, 48, 50};

// The nine marking rows, 1) to 9).
const std::vector<std::vector<int>> kRows = {
    {1, 2, 3, 4},           {5, 6, 7, 8},           {9, 10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19, 20}, {21, 22, 23, 24, 25, 26}, {27, 28, 29, 30, 31, 32},
    {33, 34, 35, 36, 37, 38}, {39, 40, 41, 42, 43, 44}, {45, 46, 47, 48, 49, 50}};

// The rows after a check of nothing marked: every key cell red, every other box white and open.
const QString kEmpty = u"WWRW WRWW WRWWWW WWRRWR WWWWRR WWWWWR WWWRWR WRRRRR WWWRWR"_s;

QString check(const Sheet& s) { return s.check(u"Command5"_s, u"Label47"_s, u"Label54"_s); }

// kEmpty with row r (from 1) replaced.
QString emptyBut(int r, const QString& row)
{
    QStringList rows = kEmpty.split(u' ');
    rows[r - 1] = row;
    return rows.join(u' ');
}

} // namespace

class Wariant3Chastka : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void allRight()
    {
        Sheet s(kSheet);
        for (const QString& o : kRightOptions)
            s.press(o);
        QCOMPARE(s.score(), 12);
        for (int k : kKeyCells)
            s.type(u"Text%1"_s.arg(k), u"+"_s);
        QCOMPARE(s.score(), 12);
        QCOMPARE(check(s), u"60/12"_s);
        QCOMPARE(picture(s.page(), kRows), u"wwGw wGww wGwwww wwggwg wwwwgg wwwwwg wwwgwg wggggg wwwgwg"_s);
    }

    // What the rows of item 7 hold when the check runs, and what it makes of them.
    void markingRows_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("panel");
        QTest::newRow("nothing") << QString() << kEmpty << u"0/1"_s;
        QTest::newRow("a stray mark locks the key out") << u"1:+"_s << emptyBut(1, u"Rwrw"_s) << u"0/1"_s;
        QTest::newRow("a mark changed keeps the lock") << u"3:+ 3:<x"_s << emptyBut(1, u"wwRw"_s) << u"0/1"_s;
        QTest::newRow("quota of one: any first edit") << u"28:x"_s << emptyBut(6, u"wwwwwr"_s) << u"0/1"_s;
        QTest::newRow("quota of one: the key's mark") << u"32:+"_s << emptyBut(6, u"wwwwwg"_s) << u"3/1"_s;
        QTest::newRow("mark and delete spend two edits")
            << u"40:+< 41:+ 42:+ 43:+"_s << emptyBut(8, u"wrgggr"_s) << u"9/2"_s;
        QTest::newRow("five marks lock row 8 all right")
            << u"40:+ 41:+ 42:+ 43:+ 44:+"_s << emptyBut(8, u"wggggg"_s) << u"15/3"_s;
        QTest::newRow("a stray mark spends an edit") << u"15:+ 17:+ 18:+"_s << emptyBut(4, u"rwggwr"_s) << u"4/1"_s;
        QTest::newRow("near marks are no marks") << u"3=++ 6=_+ 10=+_ 5=++ 9=+_"_s << kEmpty << u"0/1"_s;
    }
    void markingRows()
    {
        QFETCH(QString, steps);
        QFETCH(QString, rows);
        QFETCH(QString, panel);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(check(s), panel);
        QCOMPARE(picture(s.page(), kRows), rows);
    }

    // A repeated click on a wrong choice costs 2, never below 0; on the key it nets nothing.
    void repeatClickPenalty()
    {
        Sheet s(kSheet);
        s.press(u"Option1(0)"_s);
        s.press(u"Option2(0)"_s);
        s.press(u"Option1(0)"_s);
        QCOMPARE(s.score(), 0);
        s.press(u"Option3(1)"_s);
        s.press(u"Option4(0)"_s);
        s.press(u"Option5(3)"_s);
        QCOMPARE(s.score(), 6);
        s.press(u"Option3(1)"_s);
        QCOMPARE(s.score(), 6);
        s.press(u"Option2(0)"_s);
        QCOMPARE(s.score(), 4);
    }

    // The check leaves the sheet live: later answers change the score, never the panel; boxes no
    // lock disabled stay open, and nothing judges them again.
    void theSheetStaysLive()
    {
        Sheet s(kSheet);
        QCOMPARE(check(s), u"0/1"_s);
        QVERIFY(!s.shown(u"Command5"_s));
        s.press(u"Option6(1)"_s);
        QCOMPARE(s.score(), 2);
        QCOMPARE(s.caption(u"Label47"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label54"_s), u"1"_s);
        s.type(u"Text3"_s, u"+"_s);
        QCOMPARE(s.colour(u"Text3"_s), page::kWrong);
        QCOMPARE(s.score(), 2);
        QVERIFY(s.enabled(u"Text3"_s));
        QVERIFY(!s.enabled(u"Text4"_s));
    }
};

QTEST_MAIN(Wariant3Chastka)
#include "test_wariant3_chastka.moc"
