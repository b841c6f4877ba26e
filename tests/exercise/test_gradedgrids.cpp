// Plus boxes judged by the graded check: the mark penalty on boxes that are no key cells, and the
// check of the marks only, which paints and disables the marked boxes and leaves the rest alone.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::picture;
using testing::run;

namespace {

// A graded check Command1 that first gives the score it starts from, then judges the key cell
// Text1 strictly (2 points), then the penalty boxes Text2 and Text3, then key cell Text4 (2).
page::PageDesc penaltyFixture(int start)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 2000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 2000).back(exercise::kSheetBack);
    for (int n = 1; n <= 4; ++n)
        exercise::answerBox(f, u"Text%1"_s.arg(n), 240 + 720 * (n - 1), 240, 495);
    f.button(u"Command1"_s, 240, 960, 1455, 375);
    const auto key = [](const QString& box) {
        return exercise::PlusGrid{{{box}}, {box}, exercise::PlusCheck::Strict, exercise::PlusLock::None, 2};
    };
    exercise::wire(d, exercise::GradedCheck{u"Command1"_s,
                                            {[start](page::PageWindow&, exercise::Score& s) { s.add(start); },
                                             exercise::judgeGrid(key(u"Text1"_s)),
                                             exercise::markPenalty({u"Text2"_s, u"Text3"_s}),
                                             exercise::judgeGrid(key(u"Text4"_s))}});
    return d;
}

// A grid of two rows, Text1 Text2 Text3 (key Text2) and Text4 Text5 Text6 (key Text4), judged
// by the marks only at the graded check Command1, 2 points a key cell; held by row lock-out.
page::PageDesc marksFixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000).back(exercise::kSheetBack);
    exercise::GridTable t{240, 240, 600, 480, {u"А"_s, u"Б"_s}, {u"1"_s, u"2"_s, u"3"_s}, {}, {}, {{2}, {1}}};
    t.check = exercise::PlusCheck::MarksOnly;
    t.lock = exercise::PlusLock::RowLockOut;
    const exercise::PlusGrid grid = exercise::plusGrid(f, t, 2);
    f.button(u"Command1"_s, 240, 2000, 1455, 375);
    exercise::wire(d, exercise::GradedCheck{u"Command1"_s, {exercise::judgeGrid(grid)}});
    return d;
}

void check(page::PageWindow* p) { testing::click(testing::find(p, u"Command1"_s)); }
int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

} // namespace

class GradedGrids : public QObject {
    Q_OBJECT
private slots:
    void markPenalty_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("after");
        QTest::newRow("one penalty at 3") << 3 << u"2:+"_s << 2 << u"RRWR"_s;
        QTest::newRow("two penalties at 5") << 5 << u"2:+ 3:+"_s << 3 << u"RRRR"_s;
        QTest::newRow("lost at 0, a later key cell in full") << 0 << u"2:+ 4:+"_s << 2 << u"RRWG"_s;
        QTest::newRow("two penalties at 1") << 1 << u"2:+ 3:+"_s << 0 << u"RRRR"_s;
        QTest::newRow("an earlier key cell pays first") << 0 << u"1:+ 2:+ 3:+"_s << 0 << u"GRRR"_s;
        QTest::newRow("a mark and a blank is no mark") << 3 << u"2=+_"_s << 3 << u"RWWR"_s;
        QTest::newRow("two marks are no mark") << 3 << u"2:++"_s << 3 << u"RWWR"_s;
        QTest::newRow("a mark typed and deleted") << 3 << u"3:+<"_s << 3 << u"RWWR"_s;
        QTest::newRow("nothing marked") << 3 << QString() << 3 << u"RWWR"_s;
    }
    void markPenalty()
    {
        QFETCH(int, start);
        QFETCH(QString, steps);
        QFETCH(int, score);
        QFETCH(QString, after);
        auto p = testing::showPage(penaltyFixture(start));
        run(p.get(), steps);
        check(p.get());
        QCOMPARE(scoreOf(p.get()), score);
        QCOMPARE(picture(p.get(), {{1, 2, 3, 4}}), after);
    }

    void marksOnly_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("score");
        QTest::newRow("nothing marked: untouched, editable") << QString() << u"WWW WWW"_s << 0;
        QTest::newRow("both key cells") << u"2:+ 4:+"_s << u"wgw gww"_s << 4;
        QTest::newRow("a wrong mark") << u"1:+"_s << u"rww WWW"_s << 0;
        QTest::newRow("a mark that is no mark") << u"5=+_ 2:+"_s << u"wgw WWW"_s << 2;
        QTest::newRow("a letter in a key cell") << u"4:x"_s << u"WWW WWW"_s << 0;
        QTest::newRow("a mark deleted") << u"2:+<"_s << u"wWw WWW"_s << 0;
    }
    void marksOnly()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        QFETCH(int, score);
        auto p = testing::showPage(marksFixture());
        run(p.get(), steps);
        check(p.get());
        QCOMPARE(picture(p.get(), {{1, 2, 3}, {4, 5, 6}}), after);
        QCOMPARE(scoreOf(p.get()), score);
    }
};

QTEST_MAIN(GradedGrids)
#include "test_gradedgrids.moc"
