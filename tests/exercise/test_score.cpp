// The score of a graded sheet, its graded check with the result panel, and the grade scale.
#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// A graded sheet worth 60: an option set (2 points, key Index 0) and two answer boxes left to the
// graded check, Text1 (key "а", 30 points) and Text2 (key "б", 28 points).
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 10000, 6000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10000, 6000).back(exercise::kSheetBack);
    exercise::optionSet(f, {1, u"Option1"_s, 480, {120, 480}, {u"так"_s, u"ні"_s}, 0, 6120}, exercise::Choice::LockOut, 2);
    exercise::answerBox(f, u"Text1"_s, 480, 1200, 2000);
    exercise::answerBox(f, u"Text2"_s, 480, 1680, 2000);
    exercise::gradedCheck(f,
                          {{u"Command6"_s, {840, 3480, 1815, 495}}, {u"Image4"_s, {240, 2880, 1695, 1920}},
                           {u"Label28"_s, {2160, 3360, 1575, 255}, u"Ви набрали"_s}, {u"Label45"_s, {3960, 3240, 615, 495}},
                           {u"Label10"_s, {4680, 3360, 255, 255}}, {u"Label46"_s, {4920, 3360, 2415, 255}, u"із 60 можливих"_s},
                           {u"Label47"_s, {2280, 4200, 975, 375}, u"Оцінка"_s}, {u"Label48"_s, {3960, 4080, 615, 495}},
                           u"portrait_a_145x176"_s},
                          {exercise::judgeAnswers({{u"Text1"_s, u"а"_s, 30}, {u"Text2"_s, u"б"_s, 28}})});
    return d;
}

const QStringList kPanel = {u"Image4"_s, u"Label28"_s, u"Label45"_s, u"Label10"_s, u"Label46"_s, u"Label47"_s, u"Label48"_s};

QWidget* at(page::PageWindow* p, const QString& id) { return testing::find(p, id); }

int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

} // namespace

class Score : public QObject {
    Q_OBJECT
private slots:
    void gradeScale_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("grade");
        const int edges[][2] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}, {20, 4}, {21, 5},
                                {25, 5}, {26, 6}, {30, 6}, {31, 7}, {35, 7}, {36, 8}, {40, 8}, {41, 9}, {45, 9},
                                {46, 10}, {50, 10}, {54, 10}, {55, 11}, {59, 11}, {60, 12}};
        for (const auto& e : edges)
            QTest::addRow("%d", e[0]) << e[0] << e[1];
    }
    void gradeScale()
    {
        QFETCH(int, score);
        QFETCH(int, grade);
        QCOMPARE(exercise::grade(score), grade);
    }

    void nothingAnsweredGivesNoughtAndOne()
    {
        auto p = testing::showPage(fixture());
        for (const QString& id : kPanel)
            QVERIFY2(!at(p.get(), id)->isVisible(), qPrintable(id));
        testing::click(at(p.get(), u"Command6"_s));
        QVERIFY(!at(p.get(), u"Command6"_s)->isVisible());
        for (const QString& id : kPanel)
            QVERIFY2(at(p.get(), id)->isVisible(), qPrintable(id));
        QCOMPARE(page::backOf(at(p.get(), u"Text1"_s)), page::kWrong);
        QCOMPARE(page::backOf(at(p.get(), u"Text2"_s)), page::kWrong);
        QCOMPARE(page::captionOf(at(p.get(), u"Label45"_s)), u"0"_s);
        QCOMPARE(page::captionOf(at(p.get(), u"Label48"_s)), u"1"_s);
    }

    void theCheckAddsWhatIsRight_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("grade");
        QTest::newRow("all right") << 0 << u"а"_s << u"б"_s << u"60"_s << u"12"_s;
        QTest::newRow("option wrong") << 1 << u"а"_s << u"б"_s << u"58"_s << u"11"_s;
        QTest::newRow("one box wrong") << 0 << u"а "_s << u"б"_s << u"30"_s << u"6"_s;
        QTest::newRow("option only") << 0 << QString() << QString() << u"2"_s << u"1"_s;
    }
    void theCheckAddsWhatIsRight()
    {
        QFETCH(int, option);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(QString, score);
        QFETCH(QString, grade);
        auto p = testing::showPage(fixture());
        testing::click(at(p.get(), u"Option1(%1)"_s.arg(option)));
        testing::type(at(p.get(), u"Text1"_s), text1);
        testing::type(at(p.get(), u"Text2"_s), text2);
        testing::click(at(p.get(), u"Command6"_s));
        QCOMPARE(page::captionOf(at(p.get(), u"Label45"_s)), score);
        QCOMPARE(page::captionOf(at(p.get(), u"Label48"_s)), grade);
    }

    // Answers after the check still change the score, never the panel; the boxes keep the
    // colours the check gave them.
    void thePanelKeepsWhatTheCheckWrote()
    {
        auto p = testing::showPage(fixture());
        testing::type(at(p.get(), u"Text1"_s), u"а"_s);
        testing::click(at(p.get(), u"Command6"_s));
        QCOMPARE(page::captionOf(at(p.get(), u"Label45"_s)), u"30"_s);
        testing::click(at(p.get(), u"Option1(0)"_s));
        QCOMPARE(scoreOf(p.get()), 32);
        testing::type(at(p.get(), u"Text2"_s), u"б"_s);
        testing::type(at(p.get(), u"Text1"_s), u"x"_s);
        QCOMPARE(scoreOf(p.get()), 32);
        QCOMPARE(page::captionOf(at(p.get(), u"Label45"_s)), u"30"_s);
        QCOMPARE(page::captionOf(at(p.get(), u"Label48"_s)), u"6"_s);
        QCOMPARE(page::backOf(at(p.get(), u"Text1"_s)), page::kRight);
        QCOMPARE(page::backOf(at(p.get(), u"Text2"_s)), page::kWrong);
        QVERIFY(!at(p.get(), u"Command6"_s)->isVisible());
    }

    void theScoreStaysWithinNoughtAndSixty()
    {
        auto p = testing::showPage(fixture());
        exercise::Score& s = exercise::Score::of(*p);
        QCOMPARE(&s, &exercise::Score::of(*p));
        s.take(3);
        QCOMPARE(s.value(), 0);
        s.add(59);
        s.take(2);
        QCOMPARE(s.value(), 57);
        s.add(5);
        QCOMPARE(s.value(), 60);
    }
};

QTEST_MAIN(Score)
#include "test_score.moc"
