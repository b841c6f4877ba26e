// The adverbial-participle tests: the test menu and the graded test sheet with its graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprusliwnuk"_s, u"Label7"_s, u"Label4"_s); }

const int kRightOptions[] = {2, 3, 2, 2, 0, 1};

const char* const kSentences[] = {
    "Весною він цвів білим цвітом, піднявши до сонця свої свічки.",
    "Альпініст, загадково посміхаючись, розповідає про останнє сходження.",
    "Не спитавши броду, не лізь у воду.",
    "Верби дрімали, заглядаючи у воду, ніби в дзеркало.",
    "Верби, схилившись над тихим Дінцем, розчісують коси зелені.",
};
const char* const kForms[] = {"бажаючи", "ненавидячи", "бачачи", "креслячи", "пишучи", "слухаючи"};

void answerAllRight(const Sheet& s)
{
    for (int set = 1; set <= 6; ++set)
        s.press(option(set, kRightOptions[set - 1]));
    s.mark({3, 5});
    s.type(7, u"2"_s);
    s.type(8, u"2"_s);
    for (int k = 0; k < 5; ++k)
        s.type(9 + k, QString::fromUtf8(kSentences[k]));
    for (int k = 0; k < 6; ++k)
        s.type(14 + k, QString::fromUtf8(kForms[k]));
}

void check(const Sheet& s) { s.press(u"Command6"_s); }


} // namespace

class Dijeprusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }


    void allRight()
    {
        Sheet s = sheet();
        answerAllRight(s);
        QCOMPARE(s.score(), 12);
        check(s);
        QCOMPARE(s.caption(u"Label35"_s), u"60"_s);
        QCOMPARE(s.caption(u"Label39"_s), u"12"_s);
        QVERIFY(s.shown(u"p81"_s) && s.shown(u"p82"_s));
        QVERIFY(!s.shown(u"n81"_s) && !s.shown(u"n82"_s));
        QCOMPARE(s.states(1, 19), u"wwGwGwGGGGGGGGGGGGG"_s);
        for (const QString& id : {u"Image4"_s, u"Label27"_s, u"Label36"_s, u"Label37"_s, u"Label38"_s})
            QVERIFY2(s.shown(id), qPrintable(id));
        QVERIFY(!s.shown(u"Command6"_s));
    }

    void leftBlank()
    {
        Sheet s = sheet();
        check(s);
        QCOMPARE(s.caption(u"Label35"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label39"_s), u"1"_s);
        QVERIFY(s.shown(u"n81"_s) && s.shown(u"n82"_s));
        QVERIFY(!s.shown(u"p81"_s) && !s.shown(u"p82"_s));
        QCOMPARE(s.states(1, 19), u"WWRWRW"_s + QString(13, u'R'));
    }

    void countsAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a blank after") << u"2 "_s;
        QTest::newRow("a blank before") << u" 2"_s;
        QTest::newRow("a leading zero") << u"02"_s;
        QTest::newRow("three") << u"3"_s;
    }
    void countsAsText()
    {
        QFETCH(QString, text);
        Sheet s = sheet();
        s.type(7, text);
        s.type(8, u"2"_s);
        check(s);
        QVERIFY(s.shown(u"n81"_s) && !s.shown(u"p81"_s));
        QVERIFY(s.shown(u"p82"_s) && !s.shown(u"n82"_s));
        QCOMPARE(s.colour(7), page::kWrong);
        QCOMPARE(s.colour(8), page::kRight);
        QCOMPARE(s.score(), 1);
    }

    void sentencesExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("as keyed") << u"Не спитавши броду, не лізь у воду."_s << 4;
        QTest::newRow("no full stop") << u"Не спитавши броду, не лізь у воду"_s << 0;
        QTest::newRow("a doubled blank") << u"Не спитавши броду,  не лізь у воду."_s << 0;
        QTest::newRow("a small first letter") << u"не спитавши броду, не лізь у воду."_s << 0;
        QTest::newRow("no comma") << u"Не спитавши броду не лізь у воду."_s << 0;
    }
    void sentencesExactly()
    {
        QFETCH(QString, text);
        QFETCH(int, score);
        Sheet s = sheet();
        s.type(11, text);
        check(s);
        QCOMPARE(s.score(), score);
    }

    // One entry per row of the grid, whatever it is; a key cell holding "+ " is red and earns nothing,
    // another box holding it is no mark.
    void gridRows()
    {
        Sheet s = sheet();
        s.type(1, u" "_s);
        QCOMPARE(s.states(1, 6), u"WwwWWW"_s);
        testing::backspace(s.box(1));
        s.type(1, u"+"_s);  // the box that locked its row still takes the mark
        s.type(6, u"+ "_s);
        QCOMPARE(s.states(1, 6), u"WwwwwW"_s);
        check(s);
        QCOMPARE(s.states(1, 6), u"RwrwrW"_s);
        QCOMPARE(s.score(), 0);
    }

    // A wrong first choice costs 2 at every later click down to 0; a right one nothing; a choice
    // made after the check is not shown.
    void optionClicks()
    {
        Sheet s = sheet();
        s.press(option(1, 2));
        s.press(option(2, 3));
        s.press(option(3, 0));
        QCOMPARE(s.score(), 4);
        s.press(option(1, 2));
        QCOMPARE(s.score(), 4);
        s.press(option(3, 0));
        QCOMPARE(s.score(), 2);
        s.press(option(2, 3));
        s.press(option(3, 0));
        s.press(option(2, 3));
        s.press(option(3, 0));
        QCOMPARE(s.score(), 0);
        check(s);
        s.press(option(4, 2));
        QCOMPARE(s.score(), 2);
        QCOMPARE(s.caption(u"Label35"_s), u"0"_s);
    }

    void keptWhenLeft()
    {
        Sheet s = sheet();
        s.mark({3});
        s.type(7, u"2"_s);
        check(s);
        s.press(u"Command3"_s);
        QCOMPARE(s.book().shown()->name(), u"Dijeprusliwnuk"_s);
        testing::click(testing::find(s.book().shown(), u"Label7"_s));
        testing::click(testing::find(s.book().shown(), u"Label4"_s));
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.caption(u"Label35"_s), u"2"_s);
        QVERIFY(s.shown(u"p81"_s) && s.shown(u"n82"_s));
        QCOMPARE(s.states(1, 3), u"wwG"_s);
    }
};

QTEST_MAIN(Dijeprusliwnuk)
#include "test_dijeprusliwnuk.moc"
