// Labelled fill-ins: each box judged by showing its own "правильно" or "неправильно" label, never
// by its colour; by a plain check button, a locking one, the graded check, or every edit.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::run;

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Text1 ("день у день") and Text2 ("зліва") under Command1, the trigger given; Text3 ("2") live,
// worth 2; and, left to the graded check Command2, Text4 ("пліч-о-пліч", 3). Box n has p<n>/n<n>.
page::PageDesc fixture(exercise::CountTrigger trigger)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 8000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 8000, 3000).back(exercise::kSheetBack);
    const QStringList keys = {u"день у день"_s, u"зліва"_s, u"2"_s, u"пліч-о-пліч"_s};
    std::vector<exercise::LabelledBox> boxes;
    for (int n = 1; n <= 4; ++n) {
        const int top = 240 + 420 * (n - 1);
        exercise::answerBox(f, u"Text%1"_s.arg(n), 240, top, 2400);
        exercise::verdictLabel(f, u"p%1"_s.arg(n), 2760, top, exercise::Verdict::Right);
        exercise::verdictLabel(f, u"n%1"_s.arg(n), 2760, top, exercise::Verdict::Wrong);
        boxes.push_back({u"Text%1"_s.arg(n), keys[n - 1], u"p%1"_s.arg(n), u"n%1"_s.arg(n), false, n == 3 ? 2 : n == 4 ? 3 : 0});
    }
    exercise::checkButton(f, u"Command1"_s, 240, 2040, 1455);
    f.button(u"Command2"_s, 2400, 2040, 1455, 375);
    exercise::wire(d, exercise::LabelledFillIn{trigger, u"Command1"_s, {boxes[0], boxes[1]}});
    exercise::wire(d, exercise::LabelledFillIn{exercise::CountTrigger::EveryEdit, {}, {boxes[2]}});
    exercise::wire(d, exercise::GradedCheck{u"Command2"_s, {exercise::judgeCounts({boxes[3]})}});
    return d;
}

// The verdicts of the boxes: "+" right, "-" wrong, "." none shown, "!" both.
QString verdicts(page::PageWindow* p)
{
    QString out;
    for (int n = 1; n <= 4; ++n) {
        const bool right = testing::find(p, u"p%1"_s.arg(n))->isVisible();
        const bool wrong = testing::find(p, u"n%1"_s.arg(n))->isVisible();
        out += right && wrong ? u'!' : right ? u'+' : wrong ? u'-' : u'.';
    }
    return out;
}

void press(page::PageWindow* p, const QString& button) { testing::click(testing::find(p, button)); }
int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

bool unpainted(page::PageWindow* p)
{
    for (int n = 1; n <= 4; ++n)
        if (page::backOf(testing::box(p, n)) != kWhite)
            return false;
    return true;
}

} // namespace

class Labelled : public QObject {
    Q_OBJECT
private slots:
    void exactKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdicts");
        QTest::newRow("the key") << u"1=день_у_день"_s << u"+-.."_s;
        QTest::newRow("a trailing blank") << u"1=день_у_день_"_s << u"--.."_s;
        QTest::newRow("a double blank") << u"1=день__у_день"_s << u"--.."_s;
        QTest::newRow("a capital first letter") << u"1=День_у_день"_s << u"--.."_s;
        QTest::newRow("hyphens for blanks") << u"1=день-у-день"_s << u"--.."_s;
        QTest::newRow("both right") << u"1=день_у_день 2:зліва"_s << u"++.."_s;
        QTest::newRow("both empty") << QString() << u"--.."_s;
    }
    void exactKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, verdicts);
        auto p = testing::showPage(fixture(exercise::CountTrigger::Button));
        run(p.get(), text);
        QCOMPARE(::verdicts(p.get()), u"...."_s);
        press(p.get(), u"Command1"_s);
        QCOMPARE(::verdicts(p.get()), verdicts);
        QVERIFY(unpainted(p.get()));
    }

    // A plain check judges afresh at every press; a corrected box keeps its verdict till then.
    void plainCheckJudgesAgain()
    {
        auto p = testing::showPage(fixture(exercise::CountTrigger::Button));
        run(p.get(), u"2:зліва_"_s.replace(u'_', u'в'));
        press(p.get(), u"Command1"_s);
        QCOMPARE(verdicts(p.get()), u"--.."_s);
        run(p.get(), u"2:<"_s);
        QCOMPARE(verdicts(p.get()), u"--.."_s);
        press(p.get(), u"Command1"_s);
        QCOMPARE(verdicts(p.get()), u"-+.."_s);
        QVERIFY(testing::box(p.get(), 1)->isEnabled() && testing::box(p.get(), 2)->isEnabled());
    }

    // A locking check disables its boxes at the first press, empty ones included; a second press
    // gives the same verdicts.
    void lockingCheckIsFinal()
    {
        auto p = testing::showPage(fixture(exercise::CountTrigger::LockingButton));
        run(p.get(), u"2:зліва"_s);
        press(p.get(), u"Command1"_s);
        QCOMPARE(verdicts(p.get()), u"-+.."_s);
        QVERIFY(!testing::box(p.get(), 1)->isEnabled() && !testing::box(p.get(), 2)->isEnabled());
        QVERIFY(testing::box(p.get(), 3)->isEnabled());
        press(p.get(), u"Command1"_s);
        QCOMPARE(verdicts(p.get()), u"-+.."_s);
        QCOMPARE(testing::box(p.get(), 2)->text(), u"зліва"_s);
        QVERIFY(unpainted(p.get()));
    }

    // A live box follows every edit and earns its points the first time only; "25" passes
    // through "2".
    void liveBoxScoresOnce_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("verdicts");
        QTest::addColumn<int>("score");
        QTest::newRow("untouched") << QString() << u"...."_s << 0;
        QTest::newRow("the key") << u"3:2"_s << u"..+."_s << 2;
        QTest::newRow("deleted") << u"3:2<"_s << u"..-."_s << 2;
        QTest::newRow("typed again") << u"3:2<2"_s << u"..+."_s << 2;
        QTest::newRow("through the key") << u"3:25"_s << u"..-."_s << 2;
        QTest::newRow("another digit") << u"3:3"_s << u"..-."_s << 0;
        QTest::newRow("a blank after") << u"3=2_"_s << u"..-."_s << 0;
    }
    void liveBoxScoresOnce()
    {
        QFETCH(QString, steps);
        QFETCH(QString, verdicts);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(exercise::CountTrigger::Button));
        run(p.get(), steps);
        QCOMPARE(::verdicts(p.get()), verdicts);
        QCOMPARE(scoreOf(p.get()), score);
        QVERIFY(unpainted(p.get()));
    }

    // Inside the graded check a right box shows "правильно" and adds its points once; later
    // edits change neither.
    void gradedBoxJudgedOnce()
    {
        auto p = testing::showPage(fixture(exercise::CountTrigger::Button));
        run(p.get(), u"4:пліч-о-пліч"_s);
        press(p.get(), u"Command2"_s);
        QCOMPARE(verdicts(p.get()), u"...+"_s);
        QCOMPARE(scoreOf(p.get()), 3);
        run(p.get(), u"4:<"_s);
        QCOMPARE(verdicts(p.get()), u"...+"_s);
        QCOMPARE(scoreOf(p.get()), 3);
        QVERIFY(unpainted(p.get()));
    }
};

QTEST_MAIN(Labelled)
#include "test_labelled.moc"
