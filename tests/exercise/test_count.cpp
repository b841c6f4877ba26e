// Count answers and their reward labels: the count held against its key as text, by a check
// button, by every edit of the box, or by the graded check.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::run;

namespace {

// Text1 (key "17") and Text2 (key "21") judged by Command1; Text3 (key "17") on every edit, its
// box painted; each count with its reward label Label<n> and its wrong label n<n>.
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    std::vector<exercise::CountAnswer> counts;
    for (int n = 1; n <= 3; ++n) {
        const int top = 240 + 480 * (n - 1);
        exercise::answerBox(f, u"Text%1"_s.arg(n), 240, top, 735, 375);
        exercise::rewardLabel(f, u"Label%1"_s.arg(n), 1200, top, 6000, 255, u"Вислів."_s, 0x00008000);
        exercise::verdictLabel(f, u"n%1"_s.arg(n), 1200, top, exercise::Verdict::Wrong);
        counts.push_back({u"Text%1"_s.arg(n), n == 2 ? u"21"_s : u"17"_s, u"Label%1"_s.arg(n), u"n%1"_s.arg(n), n == 3});
    }
    exercise::checkButton(f, u"Command1"_s, 240, 1800, 1455);
    exercise::wire(d, exercise::CountCheck{exercise::CountTrigger::Button, u"Command1"_s, {counts[0], counts[1]}});
    exercise::wire(d, exercise::CountCheck{exercise::CountTrigger::EveryEdit, {}, {counts[2]}});
    return d;
}

// "reward", "wrong" or "none" shown for count n; "both" would be a fault.
QString shown(page::PageWindow* p, int n)
{
    const bool reward = testing::find(p, u"Label%1"_s.arg(n))->isVisible();
    const bool wrong = testing::find(p, u"n%1"_s.arg(n))->isVisible();
    return reward && wrong ? u"both"_s : reward ? u"reward"_s : wrong ? u"wrong"_s : u"none"_s;
}

void check(page::PageWindow* p) { testing::click(testing::find(p, u"Command1"_s)); }

} // namespace

class CountAnswers : public QObject {
    Q_OBJECT
private slots:
    void comparedAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("the count") << u"17"_s << u"reward"_s;
        QTest::newRow("a blank before") << u"_17"_s << u"wrong"_s;
        QTest::newRow("a blank after") << u"17_"_s << u"wrong"_s;
        QTest::newRow("a leading zero") << u"017"_s << u"wrong"_s;
        QTest::newRow("a full stop") << u"17."_s << u"wrong"_s;
        QTest::newRow("another number") << u"16"_s << u"wrong"_s;
        QTest::newRow("the number as a word") << u"сімнадцять"_s << u"wrong"_s;
        QTest::newRow("empty") << u""_s << u"wrong"_s;
    }
    void comparedAsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        auto p = testing::showPage(fixture());
        if (!text.isEmpty())
            run(p.get(), u"1="_s + text);
        QCOMPARE(shown(p.get(), 1), u"none"_s);
        check(p.get());
        QCOMPARE(shown(p.get(), 1), verdict);
        QCOMPARE(page::backOf(testing::box(p.get(), 1)), 0x00FFFFFFu);
    }

    void everyJudgementReplacesTheLast()
    {
        auto p = testing::showPage(fixture());
        run(p.get(), u"1:17 2:21"_s);
        check(p.get());
        QCOMPARE(shown(p.get(), 1), u"reward"_s);
        QCOMPARE(shown(p.get(), 2), u"reward"_s);
        run(p.get(), u"1:<8"_s);
        QCOMPARE(shown(p.get(), 1), u"reward"_s);
        check(p.get());
        QCOMPARE(shown(p.get(), 1), u"wrong"_s);
        QCOMPARE(shown(p.get(), 2), u"reward"_s);
        run(p.get(), u"1:<7"_s);
        check(p.get());
        QCOMPARE(shown(p.get(), 1), u"reward"_s);
    }

    void twoCountsOnOneButtonJudgedApart()
    {
        auto p = testing::showPage(fixture());
        run(p.get(), u"1:17 2:17"_s);
        check(p.get());
        QCOMPARE(shown(p.get(), 1), u"reward"_s);
        QCOMPARE(shown(p.get(), 2), u"wrong"_s);
        QCOMPARE(shown(p.get(), 3), u"none"_s);
    }

    void everyEditJudgesAtOnce()
    {
        auto p = testing::showPage(fixture());
        run(p.get(), u"3:1"_s);
        QCOMPARE(shown(p.get(), 3), u"wrong"_s);
        QCOMPARE(page::backOf(testing::box(p.get(), 3)), page::kWrong);
        run(p.get(), u"3:7"_s);
        QCOMPARE(shown(p.get(), 3), u"reward"_s);
        QCOMPARE(page::backOf(testing::box(p.get(), 3)), page::kRight);
        run(p.get(), u"3:_"_s);
        QCOMPARE(shown(p.get(), 3), u"wrong"_s);
        QCOMPARE(shown(p.get(), 1), u"none"_s);
    }

    void insideTheGradedCheck_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdicts");
        QTest::newRow("both right") << u"1:17 2:21"_s << 8 << u"reward reward"_s;
        QTest::newRow("one right") << u"1:17 2:12"_s << 4 << u"reward wrong"_s;
        QTest::newRow("both empty") << u""_s << 0 << u"wrong wrong"_s;
    }
    void insideTheGradedCheck()
    {
        QFETCH(QString, steps);
        QFETCH(int, score);
        QFETCH(QString, verdicts);
        auto p = testing::showPage(fixture());
        run(p.get(), steps);
        exercise::Score& s = exercise::Score::of(*p);
        exercise::judgeCounts({{u"Text1"_s, u"17"_s, u"Label1"_s, u"n1"_s, false, 4},
                               {u"Text2"_s, u"21"_s, u"Label2"_s, u"n2"_s, false, 4}})(*p, s);
        QCOMPARE(s.value(), score);
        QCOMPARE(shown(p.get(), 1) + u' ' + shown(p.get(), 2), verdicts);
    }
};

QTEST_MAIN(CountAnswers)
#include "test_count.moc"
