// The interjection graded test sheet: its 60 points, check boxes that cost on every click, and the
// grid and marking rows under row lock-out and edit quotas, judged strictly by the graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant2_Wuqyk"_s;

const QStringList kRightOptions = {u"Option1(1)"_s, u"Option2(2)"_s, u"Option3(3)"_s,
                                   u"Option4(2)"_s, u"Option5(0)"_s, u"Option6(2)"_s};
const QList<int> kKeyCells = {3, 8, 10, 13, 19, 22, 23, 25, 27, 31, 33, 35, 37, 47};

// The four rows of task 8, then rows 9.1 to 9.5.
const std::vector<std::vector<int>> kRows = {
    {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20},
    {21, 22, 23, 24, 25, 26, 27}, {28, 29, 30, 31, 32, 33, 34}, {35, 36, 37, 38, 39, 40, 41},
    {42, 43, 44, 45, 46, 47, 48}};

// After a check of nothing marked: every key cell red, every other box white and open.
const QString kEmpty = u"WWRW WWWR WRWW RWWW WWRW WRRWRWR WWWRWRW RWRWWWW WWWWWRW"_s;

QString check(const Sheet& s) { return s.check(u"Command6"_s, u"Label79"_s, u"Label80"_s); }

QString emptyBut(std::initializer_list<std::pair<int, const char*>> rows)
{
    QStringList out = kEmpty.split(u' ');
    for (const auto& [r, row] : rows)
        out[r - 1] = QString::fromLatin1(row);
    return out.join(u' ');
}

} // namespace

class Wariant2Wuqyk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void allRight()
    {
        Sheet s(kSheet);
        for (const QString& o : kRightOptions)
            s.press(o);
        for (const QString& c : {u"Check1"_s, u"Check3"_s, u"Check4"_s})
            s.press(c);
        QCOMPARE(s.score(), 21);
        for (int k : kKeyCells)
            s.type(u"Text%1"_s.arg(k), u"+"_s);
        QCOMPARE(s.score(), 21);
        QCOMPARE(check(s), u"60/12"_s);
        QVERIFY(!s.shown(u"Command6"_s));
        QCOMPARE(picture(s.page(), kRows), u"wwGw wwwG wGww Gwww wwGw wggwgwg wwwgwgw gwgwwww wwwwwGw"_s);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("panel");
        QTest::newRow("nothing") << QString() << kEmpty << u"0/1"_s;
        QTest::newRow("row lock-out holds one row only")
            << u"2:+< 16:+"_s << emptyBut({{1, "wWrw"}, {4, "rwwR"}}) << u"0/1"_s;
        QTest::newRow("9.3: a mark deleted spends the quota") << u"31:+<"_s << emptyBut({{7, "wwwrwrw"}}) << u"0/1"_s;
        QTest::newRow("9.2: four marks lock it all right")
            << u"22:+ 23:+ 25:+ 27:+"_s << emptyBut({{6, "wggwgwg"}}) << u"12/3"_s;
        QTest::newRow("9.4: a stray mark spends the quota") << u"35:+ 36:+"_s << emptyBut({{8, "grrwwww"}}) << u"2/1"_s;
        QTest::newRow("near marks are no marks") << u"3=_+ 8=++ 19=+_ 1=++"_s << kEmpty << u"0/1"_s;
    }
    void marks()
    {
        QFETCH(QString, steps);
        QFETCH(QString, rows);
        QFETCH(QString, panel);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(check(s), panel);
        QCOMPARE(picture(s.page(), kRows), rows);
    }

    // A right box adds 3 on its first click only; the wrong one costs 3 on every click, never
    // below 0.
    void checkBoxes()
    {
        Sheet s(kSheet);
        for (int i = 0; i < 3; ++i)
            s.press(u"Check1"_s);
        QCOMPARE(s.score(), 3);
        s.press(u"Option1(1)"_s);
        QCOMPARE(s.score(), 5);
        s.press(u"Check2"_s);
        QCOMPARE(s.score(), 2);
        s.press(u"Check2"_s);
        s.press(u"Check2"_s);
        QCOMPARE(s.score(), 0);
        QVERIFY(s.shown(u"n72"_s) && s.shown(u"p71"_s));
    }
};

QTEST_MAIN(Wariant2Wuqyk)
#include "test_wariant2_wuqyk.moc"
