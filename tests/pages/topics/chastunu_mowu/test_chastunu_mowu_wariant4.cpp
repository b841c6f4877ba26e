// The graded test sheet: every item scores, the graded check judges the answer boxes and shows
// the score out of 60 and the grade.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Wariant4_Testu_Chastunu_mowu"_s) {}

    void check() const { press(u"Command6"_s); }
    QString scoreBox() const { return caption(u"Label45"_s); }
    QString gradeBox() const { return caption(u"Label48"_s); }
};

const QStringList kRightOptions = {u"Option1(3)"_s, u"Option2(2)"_s, u"Option3(2)"_s,
                                   u"Option4(1)"_s, u"Option5(3)"_s, u"Option6(2)"_s};
const QStringList kRightBoxes = {u"Check1"_s, u"Check2"_s, u"Check4"_s, u"Check7"_s, u"Check9"_s, u"Check11"_s};
const QStringList kKeyCells = {u"Text4"_s, u"Text6"_s, u"Text9"_s, u"Text15"_s};
const QStringList kAnswers = {u"полотняний"_s, u"орлиний"_s, u"старанний"_s, u"лебединий"_s,
                              u"телефонний"_s, u"рибний"_s, u"родинний"_s, u"фізико-математичний"_s,
                              u"біло-рожевий"_s, u"мовно-літературний"_s, u"червоногарячий"_s};
const QStringList kPanel = {u"Image4"_s, u"Label28"_s, u"Label45"_s, u"Label10"_s,
                            u"Label46"_s, u"Label47"_s, u"Label48"_s};

void answerAllRight(const Sheet& s)
{
    for (const QString& o : kRightOptions)
        s.press(o);
    for (const QString& b : kRightBoxes)
        s.press(b);
    for (const QString& k : kKeyCells)
        s.type(k, u"+"_s);
    for (int i = 0; i < kAnswers.size(); ++i)
        s.type(u"Text%1"_s.arg(17 + i), kAnswers[i]);
}

} // namespace

class Wariant4 : public QObject {
    Q_OBJECT
private slots:
    void everyAnswerRightGivesSixtyAndTwelve()
    {
        Sheet s;
        answerAllRight(s);
        QCOMPARE(s.score(), 60 - 34);  // the answer boxes wait for the check
        for (const QString& id : kPanel)
            QVERIFY(!s.shown(id));
        s.check();
        QVERIFY(!s.shown(u"Command6"_s));
        for (const QString& id : kPanel)
            QVERIFY2(s.shown(id), qPrintable(id));
        QCOMPARE(s.caption(u"Label28"_s), u"Ви набрали"_s);
        QCOMPARE(s.scoreBox(), u"60"_s);
        QCOMPARE(s.caption(u"Label10"_s), u"б."_s);
        QCOMPARE(s.caption(u"Label46"_s), u"із 60 можливих"_s);
        QCOMPARE(s.caption(u"Label47"_s), u"Оцінка"_s);
        QCOMPARE(s.gradeBox(), u"12"_s);
        for (int n = 17; n <= 27; ++n)
            QCOMPARE(s.colour(u"Text%1"_s.arg(n)), page::kRight);
    }

    void nothingAnsweredGivesNoughtAndOne()
    {
        Sheet s;
        s.check();
        QCOMPARE(s.scoreBox(), u"0"_s);
        QCOMPARE(s.gradeBox(), u"1"_s);
        for (int n = 17; n <= 27; ++n)
            QCOMPARE(s.colour(u"Text%1"_s.arg(n)), page::kWrong);
    }

    void onlyTheKeyCellsGiveEightAndTwo()
    {
        Sheet s;
        for (const QString& k : kKeyCells)
            s.type(k, u"+"_s);
        s.check();
        QCOMPARE(s.scoreBox(), u"8"_s);
        QCOMPARE(s.gradeBox(), u"2"_s);
    }

    // Clicks and entries in order, from a fresh sheet, and the score they leave.
    void theScoreFollowsEveryAnswer_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("score");
        QTest::newRow("wrong box then right box") << u"Check3 Check1"_s << 2;
        QTest::newRow("right box then wrong box") << u"Check1 Check3"_s << 0;
        QTest::newRow("wrong box ticked and unticked") << u"Check1 Check2 Check3 Check3"_s << 0;
        QTest::newRow("right box ticked thrice") << u"Check1 Check1 Check1"_s << 2;
        QTest::newRow("wrong set chosen again costs") << u"Option3(2) Option1(0) Option2(2) Option1(0)"_s << 1;
        QTest::newRow("right set chosen again costs nothing") << u"Option3(2) Option1(3) Option3(2)"_s << 2;
        QTest::newRow("key cell marked, emptied, marked") << u"Text4:+ Text4:< Text4:+"_s << 2;
        QTest::newRow("a wrong mark first shuts the key cell out") << u"Text3:+ Text4:+"_s << 0;
    }
    void theScoreFollowsEveryAnswer()
    {
        QFETCH(QString, steps);
        QFETCH(int, score);
        Sheet s;
        for (const QString& step : steps.split(u' '))
            step.contains(u':') ? s.keys(step.section(u':', 0, 0), step.section(u':', 1)) : s.press(step);
        QCOMPARE(s.score(), score);
    }

    void compoundsAreJudgedExactly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("score");
        QTest::newRow("one word, worth 4") << u"Text27"_s << u"червоногарячий"_s << u"4"_s;
        QTest::newRow("with a hyphen") << u"Text27"_s << u"червоно-гарячий"_s << u"0"_s;
        QTest::newRow("hyphen, worth 3") << u"Text24"_s << u"фізико-математичний"_s << u"3"_s;
        QTest::newRow("en dash") << u"Text24"_s << u"фізико\u2013математичний"_s << u"0"_s;
        QTest::newRow("capitals") << u"Text25"_s << u"БІЛО-РОЖЕВИЙ"_s << u"0"_s;
        QTest::newRow("trailing blank") << u"Text26"_s << u"мовно-літературний "_s << u"0"_s;
    }
    void compoundsAreJudgedExactly()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, score);
        Sheet s;
        s.type(box, typed);
        s.check();
        QCOMPARE(s.scoreBox(), score);
        QCOMPARE(s.colour(box), score == u"0"_s ? page::kWrong : page::kRight);
    }

    void theGridLocksItsRows()
    {
        Sheet s;
        s.type(u"Text4"_s, u"+"_s);
        QCOMPARE(s.colour(u"Text4"_s), page::kRight);
        for (const QString& b : {u"Text1"_s, u"Text2"_s, u"Text3"_s})
            QVERIFY(!s.enabled(b));
        s.type(u"Text7"_s, u"+"_s);
        QCOMPARE(s.colour(u"Text7"_s), page::kWrong);
        for (const QString& b : {u"Text5"_s, u"Text6"_s, u"Text8"_s})
            QVERIFY(!s.enabled(b));
        QVERIFY(s.enabled(u"Text9"_s));
    }

    // After the check the items still work and the hidden score follows them, but the panel keeps
    // what the check wrote, also when the pupil leaves and comes back.
    void thePanelKeepsWhatTheCheckWrote()
    {
        Sheet s;
        s.type(u"Text17"_s, u"полотняний"_s);
        s.check();
        QCOMPARE(s.scoreBox(), u"3"_s);
        s.press(u"Option1(3)"_s);
        s.press(u"Check1"_s);
        s.type(u"Text17"_s, u"x"_s);
        s.type(u"Text18"_s, u"орлиний"_s);
        QVERIFY(s.shown(u"p14"_s));
        QVERIFY(!s.enabled(u"Option1(0)"_s));
        QCOMPARE(s.score(), 6);
        QCOMPARE(s.colour(u"Text17"_s), page::kRight);
        QCOMPARE(s.colour(u"Text18"_s), page::kWrong);
        s.leaveAndReturn(u"Command3"_s, {u"Label1"_s, u"Label3"_s, u"Command3"_s, u"Label5"_s});
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.scoreBox(), u"3"_s);
        QCOMPARE(s.gradeBox(), u"1"_s);
        QVERIFY(!s.shown(u"Command6"_s));
        for (const QString& id : kPanel)
            QVERIFY(s.shown(id));
    }
};

QTEST_MAIN(Wariant4)
#include "test_chastunu_mowu_wariant4.moc"
