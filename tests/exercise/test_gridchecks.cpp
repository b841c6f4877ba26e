// The check rules of plus-mark grids run by a check button or the graded check: the marked-only
// check that locks the grid, the strict check that locks nothing; and the instant check without
// the red repaint.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::picture;
using testing::run;

namespace {

// Grid A: Text1 Text2 Text3 (key Text3) and Text4 Text5 Text6 (key Text4), check button Command1.
// Grid B: Text7 Text8 Text9 (key Text8), check button Command2.
page::PageDesc fixture(exercise::PlusCheck check, exercise::PlusLock lock = exercise::PlusLock::None)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    exercise::GridTable a{240, 240, 600, 480, {u"А"_s, u"Б"_s}, {u"1"_s, u"2"_s, u"3"_s}, {}, {}, {{3}, {1}}};
    a.check = check;
    a.lock = lock;
    a.button = u"Command1"_s;
    exercise::plusGrid(f, a);
    exercise::GridTable b{4800, 240, 600, 480, {u"А"_s}, {u"1"_s, u"2"_s, u"3"_s}, {}, {}, {{2}}};
    b.firstBox = 7;
    b.check = check;
    b.lock = lock;
    b.button = u"Command2"_s;
    exercise::plusGrid(f, b);
    exercise::checkButton(f, u"Command1"_s, 240, 2000, 1455);
    exercise::checkButton(f, u"Command2"_s, 4800, 2000, 1455);
    return d;
}

const std::vector<std::vector<int>> kGrids = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

void press(page::PageWindow* p, const QString& button) { testing::click(testing::find(p, button)); }

} // namespace

class GridChecks : public QObject {
    Q_OBJECT
private slots:
    void boxesOfAMarkedOnlyGridDoNothingBeforeThePress()
    {
        auto p = testing::showPage(fixture(exercise::PlusCheck::MarkedOnly));
        run(p.get(), u"3:+ 1:+ 4:x"_s);
        QCOMPARE(picture(p.get(), kGrids), u"WWW WWW WWW"_s);
    }

    // Texts given, then one press of grid A's button.
    void markedOnly_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty grid: locked, unpainted") << u""_s << u"www www WWW"_s;
        QTest::newRow("key cells alone marked") << u"3=+ 4=+"_s << u"wwg gww WWW"_s;
        QTest::newRow("every box marked") << u"1=+ 2=+ 3=+ 4=+ 5=+ 6=+"_s << u"rrg grr WWW"_s;
        QTest::newRow("key cell with a blank before the mark") << u"3=_+"_s << u"www www WWW"_s;
        QTest::newRow("key cell with a blank after the mark") << u"3=+_"_s << u"www www WWW"_s;
        QTest::newRow("key cell with two marks") << u"3=++"_s << u"www www WWW"_s;
        QTest::newRow("key cell with a hyphen") << u"3=-"_s << u"www www WWW"_s;
        QTest::newRow("other box with a blank before the mark") << u"1=_+"_s << u"www www WWW"_s;
        QTest::newRow("other box with two marks") << u"1=++"_s << u"www www WWW"_s;
        QTest::newRow("other box with a hyphen") << u"5=-"_s << u"www www WWW"_s;
        QTest::newRow("a mark typed and erased") << u"3:+<"_s << u"www www WWW"_s;
        QTest::newRow("two marks in one row") << u"2:+ 3:+"_s << u"wrg www WWW"_s;
    }
    void markedOnly()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture(exercise::PlusCheck::MarkedOnly));
        run(p.get(), steps);
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), after);
        QVERIFY(testing::find(p.get(), u"Command1"_s)->isEnabled());
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), after);
    }

    void aMarkedOnlyGridStaysLockedWhenThePageIsShownAgain()
    {
        auto p = testing::showPage(fixture(exercise::PlusCheck::MarkedOnly));
        run(p.get(), u"3=+ 5=+"_s);
        press(p.get(), u"Command1"_s);
        p->hide();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        press(p.get(), u"Command1"_s);
        run(p.get(), u"1:+"_s);
        QCOMPARE(testing::box(p.get(), 1)->text(), QString());
        QCOMPARE(picture(p.get(), kGrids), u"wwg wrw WWW"_s);
        run(p.get(), u"8=+"_s);
        press(p.get(), u"Command2"_s);
        QCOMPARE(picture(p.get(), kGrids), u"wwg wrw wgw"_s);
    }

    // Texts given, then one run of grid A's strict check.
    void strict_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty grid: key cells red") << u""_s << u"WWR RWW WWW"_s;
        QTest::newRow("key cells alone marked") << u"3=+ 4=+"_s << u"WWG GWW WWW"_s;
        QTest::newRow("every box marked") << u"1=+ 2=+ 3=+ 4=+ 5=+ 6=+"_s << u"RRG GRR WWW"_s;
        QTest::newRow("key cell with a blank before the mark") << u"3=_+ 4=+"_s << u"WWR GWW WWW"_s;
        QTest::newRow("key cell with a blank after the mark") << u"3=+_ 4=+"_s << u"WWR GWW WWW"_s;
        QTest::newRow("key cell with two marks") << u"3=++ 4=+"_s << u"WWR GWW WWW"_s;
        QTest::newRow("other box with two marks") << u"1=++ 3=+ 4=+"_s << u"WWG GWW WWW"_s;
        QTest::newRow("other box with a blank after the mark") << u"5=+_ 3=+ 4=+"_s << u"WWG GWW WWW"_s;
        QTest::newRow("other box with a hyphen") << u"5=- 3=+ 4=+"_s << u"WWG GWW WWW"_s;
    }
    void strict()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture(exercise::PlusCheck::Strict));
        run(p.get(), steps);
        QCOMPARE(picture(p.get(), kGrids).toUpper(), picture(p.get(), kGrids));
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), after);
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), after);
    }

    // A mark in another box paints red only when the check runs, and stays red once erased; a key
    // cell follows its text at every run.
    void strictRunsAgainAfterCorrections()
    {
        auto p = testing::showPage(fixture(exercise::PlusCheck::Strict));
        run(p.get(), u"1:+ 3:+"_s);
        QCOMPARE(picture(p.get(), kGrids), u"WWW WWW WWW"_s);
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), u"RWG RWW WWW"_s);
        run(p.get(), u"1:< 3:< 4:+"_s);
        QCOMPARE(picture(p.get(), kGrids), u"RWG RWW WWW"_s);
        press(p.get(), u"Command1"_s);
        QCOMPARE(picture(p.get(), kGrids), u"RWR GWW WWW"_s);
    }

    // Inside a graded check: each marked key cell adds the grid's points, boxes a lock disabled
    // are judged like the others, and a wrong mark costs nothing.
    void strictInsideTheGradedCheck_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("score");
        QTest::newRow("nothing marked") << u""_s << u"WWR RWW"_s << 0;
        QTest::newRow("both key cells, rows locked") << u"3:+ 4:+"_s << u"wwg gww"_s << 6;
        QTest::newRow("a wrong mark locks its row") << u"1:+ 4:+"_s << u"rwr gww"_s << 3;
        QTest::newRow("a letter locks the key cell out") << u"3:x<+"_s << u"wwr RWW"_s << 0;
    }
    void strictInsideTheGradedCheck()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        QFETCH(int, score);
        page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 3000);
        auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000).back(exercise::kSheetBack);
        exercise::GridTable t{240, 240, 600, 480, {u"А"_s, u"Б"_s}, {u"1"_s, u"2"_s, u"3"_s}, {}, {}, {{3}, {1}}};
        t.check = exercise::PlusCheck::Strict;
        t.lock = exercise::PlusLock::EditQuota;
        const exercise::PlusGrid grid = exercise::plusGrid(f, t, 3);
        auto p = testing::showPage(d);
        run(p.get(), steps);
        exercise::Score& s = exercise::Score::of(*p);
        QCOMPARE(s.value(), 0);
        exercise::judgeGrid(grid)(*p, s);
        QCOMPARE(picture(p.get(), {{1, 2, 3}, {4, 5, 6}}), after);
        QCOMPARE(s.value(), score);
    }

    // The instant check without the red repaint: only a mark paints; with no lock rule nothing locks.
    void instantWithoutTheRedRepaint_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("key cell marked") << u"3:+"_s << u"WWG WWW"_s;
        QTest::newRow("key cell given a letter") << u"3:x"_s << u"WWW WWW"_s;
        QTest::newRow("key cell given two marks") << u"3=++"_s << u"WWW WWW"_s;
        QTest::newRow("key cell's mark deleted: still green") << u"3:+<"_s << u"WWG WWW"_s;
        QTest::newRow("key cell's mark doubled: still green") << u"3:++"_s << u"WWG WWW"_s;
        QTest::newRow("other box marked") << u"1:+"_s << u"RWW WWW"_s;
        QTest::newRow("other box's mark deleted: still red") << u"1:+<"_s << u"RWW WWW"_s;
        QTest::newRow("other box given a blank and a mark") << u"1=_+"_s << u"WWW WWW"_s;
        QTest::newRow("every box marked") << u"1:+ 2:+ 3:+ 4:+ 5:+ 6:+"_s << u"RRG GRR"_s;
    }
    void instantWithoutTheRedRepaint()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture(exercise::PlusCheck::InstantNoRepaint));
        run(p.get(), steps);
        QCOMPARE(picture(p.get(), {{1, 2, 3}, {4, 5, 6}}), after);
    }
};

QTEST_MAIN(GridChecks)
#include "test_gridchecks.moc"
