// The participle tests: the test menu and the graded test sheet with its graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprukmetnuk"_s, u"Label7"_s, u"Label6"_s); }

const int kRightOptions[] = {1, 2, 2, 0, 2, 2};

void chooseAllRight(const Sheet& s)
{
    for (int set = 1; set <= 6; ++set)
        s.press(option(set, kRightOptions[set - 1]));
}

void markAllRight(const Sheet& s)
{
    s.mark({3});
    for (int n = 5; n <= 22; ++n)
        s.mark({n});
    s.mark({23, 24, 26, 27, 30, 38, 41, 51});
}

const std::pair<int, const char*> kWords[] = {
    {53, "неспіймана"}, {54, "не спіймана"}, {55, "ненагріте"}, {56, "не нагріте"}, {57, "некохані"},
    {58, "непрохані"}, {59, "не запрошені"}, {60, "невиплакана"}, {61, "незачинені"}, {62, "не знайдене"}};

void writeAllRight(const Sheet& s)
{
    for (const auto& [n, word] : kWords)
        s.type(n, QString::fromUtf8(word));
}

void check(const Sheet& s) { s.press(u"Command7"_s); }


} // namespace

class Dijeprukmetnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }


    void allRight()
    {
        Sheet s = sheet();
        chooseAllRight(s);
        QCOMPARE(s.score(), 6);
        markAllRight(s);
        writeAllRight(s);
        QCOMPARE(s.score(), 6);
        check(s);
        QCOMPARE(s.caption(u"Label77"_s), u"60"_s);
        QCOMPARE(s.caption(u"Label79"_s), u"12"_s);
        for (const QString& id : {u"Image5"_s, u"Label78"_s, u"Label77"_s, u"Label57"_s, u"Label56"_s, u"Label80"_s,
                                  u"Label79"_s})
            QVERIFY2(s.shown(id), qPrintable(id));
        QVERIFY(!s.shown(u"Command7"_s));
        QCOMPARE(s.states(53, 62), u"GGGGGGGGGG"_s);
        QCOMPARE(s.states(29, 34), u"wgwwww"_s);
    }

    void leftBlank()
    {
        Sheet s = sheet();
        QVERIFY(!s.shown(u"Label77"_s));
        check(s);
        QCOMPARE(s.caption(u"Label77"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label79"_s), u"1"_s);
        QCOMPARE(s.states(1, 4), u"WWRW"_s);
        QCOMPARE(s.states(5, 28), QString(18, u'R') + u"RRWRRW"_s);
        QCOMPARE(s.states(29, 52), QString(24, u'W'));
        QCOMPARE(s.states(53, 62), QString(10, u'R'));
    }

    // The matching grid: a wrong mark turns red and is disabled, the key cell it locked out keeps
    // its colour; a marked key cell turns green and earns 2; an untouched row stays editable.
    void matchingGrid()
    {
        Sheet s = sheet();
        s.mark({29, 38});
        check(s);
        QCOMPARE(s.states(29, 34), u"rwwwww"_s);
        QCOMPARE(s.states(35, 40), u"wwwgww"_s);
        QCOMPARE(s.states(41, 46), u"WWWWWW"_s);
        QCOMPARE(s.score(), 2);
    }

    void markPenalty_data()
    {
        QTest::addColumn<int>("rightOptions");
        QTest::addColumn<bool>("rest");  // the grid and item 8 answered right as well
        QTest::addColumn<int>("score");
        QTest::newRow("lost at 0, the rest in full") << 0 << true << 31;
        QTest::newRow("two penalties at 5") << 5 << false << 3;
    }
    void markPenalty()
    {
        QFETCH(int, rightOptions);
        QFETCH(bool, rest);
        QFETCH(int, score);
        Sheet s = sheet();
        for (int set = 1; set <= 6; ++set)
            s.press(option(set, set <= rightOptions ? kRightOptions[set - 1] : (kRightOptions[set - 1] + 1) % 4));
        s.mark({25});
        if (rightOptions > 0)
            s.mark({28});
        if (rest) {
            s.mark({30, 38, 41, 51});
            writeAllRight(s);
        }
        check(s);
        QCOMPARE(s.score(), score);
        QCOMPARE(s.colour(25), page::kWrong);
    }

    // Task 7.5 takes four edits in all, whatever they leave.
    void editQuota()
    {
        Sheet s = sheet();
        s.type(23, u"+"_s);
        testing::backspace(s.box(23));
        s.mark({24});
        QCOMPARE(s.states(23, 28), u"WWWWWW"_s);
        s.type(28, u"x"_s);
        QCOMPARE(s.states(23, 28), u"wwwwww"_s);
        QCOMPARE(s.box(24)->text(), u"+"_s);
    }

    // Words that open their sentences are right with a capital too; the others only as keyed.
    void capitalsOfItem8_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("53 capitalised") << 53 << u"Неспіймана"_s << 2;
        QTest::newRow("53 apart") << 53 << u"Не спіймана"_s << 0;
        QTest::newRow("54 capitalised") << 54 << u"Не спіймана"_s << 3;
        QTest::newRow("54 joined") << 54 << u"Неспіймана"_s << 0;
        QTest::newRow("55 capitalised") << 55 << u"Ненагріте"_s << 2;
        QTest::newRow("56 mid-sentence, capitalised") << 56 << u"Не нагріте"_s << 0;
        QTest::newRow("59 capitalised") << 59 << u"Не запрошені"_s << 3;
        QTest::newRow("61 capitalised") << 61 << u"Незачинені"_s << 2;
        QTest::newRow("61 all capitals") << 61 << u"НЕЗАЧИНЕНІ"_s << 0;
        QTest::newRow("62 capitalised") << 62 << u"Не знайдене"_s << 0;
        QTest::newRow("60 with a blank after") << 60 << u"невиплакана "_s << 0;
    }
    void capitalsOfItem8()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, score);
        Sheet s = sheet();
        s.type(box, text);
        check(s);
        QCOMPARE(s.score(), score);
        QCOMPARE(s.colour(box), score > 0 ? page::kRight : page::kWrong);
    }

    // After the check the options still score, but the panel keeps what the check wrote; the sheet
    // is the same when the pupil comes back to it.
    void keptAfterTheCheckAndWhenLeft()
    {
        Sheet s = sheet();
        s.mark({3});
        check(s);
        QCOMPARE(s.caption(u"Label77"_s), u"1"_s);
        s.press(option(1, 1));
        QCOMPARE(s.score(), 2);
        QCOMPARE(s.caption(u"Label77"_s), u"1"_s);
        s.press(u"Command1"_s);
        QCOMPARE(s.book().shown()->name(), u"Testu_dijeprukmetnuk"_s);
        testing::click(testing::find(s.book().shown(), u"Label6"_s));
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(!s.shown(u"Command7"_s));
        QCOMPARE(s.caption(u"Label77"_s), u"1"_s);
        QVERIFY(s.shown(u"pr12"_s));
        QVERIFY(!s.enabled(u"Option1(0)"_s));
        QCOMPARE(s.states(1, 4), u"wwGw"_s);
    }

    // A wrong first choice costs a point at every later click that reaches it; a right one nothing.
    void repeatClicks()
    {
        Sheet s = sheet();
        s.press(option(1, 1));
        s.press(option(2, 0));
        QCOMPARE(s.score(), 1);
        s.press(option(1, 1));  // its mark was taken by item 2: a later click of item 1
        QCOMPARE(s.score(), 1);
        s.press(option(2, 0));
        QCOMPARE(s.score(), 0);
        s.press(option(1, 1));
        s.press(option(2, 0));
        QCOMPARE(s.score(), 0);
    }
};

QTEST_MAIN(Dijeprukmetnuk)
#include "test_dijeprukmetnuk.moc"
