// The adverb tests: the test menu and the graded test sheet with its live items and graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Prusliwnuk"_s, u"Label7"_s, u"Label5"_s); }

const int kRightOptions[] = {2, 1, 2, 1, 3, 1};
const int kRightBoxes[] = {2, 3, 4, 7, 10, 11, 13, 14, 18};
const int kWrongBoxes[] = {1, 5, 6, 8, 9, 12, 15, 16, 17};
const char* const kAdverbs[] = {"давним-давно", "зліва", "зроду-віку", "тишком-нишком", "віч-на-віч",
                                "з давніх-давен", "більш-менш", "пліч-о-пліч", "всього-на-всього", "спершу"};
const char* const kDigits[] = {"2", "3", "5", "4"};

void tick(const Sheet& s, int n) { s.press(u"Check%1"_s.arg(n)); }

void answerAllRight(const Sheet& s)
{
    for (int set = 1; set <= 6; ++set)
        s.press(option(set, kRightOptions[set - 1]));
    for (int n : kRightBoxes)
        tick(s, n);
    for (int n = 1; n <= 10; ++n)
        s.type(n, QString::fromUtf8(kAdverbs[n - 1]));
    for (int k = 0; k < 4; ++k)
        s.type(11 + k, QString::fromUtf8(kDigits[k]));
    s.type(15, u"13"_s);
}

void check(const Sheet& s) { s.press(u"Command4"_s); }

// Which of a box's two labels show: "+" right, "-" wrong, "." none, "!" both.
QChar verdict(const Sheet& s, const QString& right, const QString& wrong)
{
    const bool r = s.shown(right), w = s.shown(wrong);
    return r && w ? u'!' : r ? u'+' : w ? u'-' : u'.';
}

QString fillInVerdicts(const Sheet& s)
{
    QString out;
    for (int n = 1; n <= 10; ++n)
        out += verdict(s, u"p10%1"_s.arg(n), u"n10%1"_s.arg(n));
    return out;
}

} // namespace

class Prusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }


    void allRight()
    {
        Sheet s = sheet();
        answerAllRight(s);
        QCOMPARE(s.score(), 32);
        check(s);
        QCOMPARE(s.caption(u"Label47"_s), u"60"_s);
        QCOMPARE(s.caption(u"Label48"_s), u"12"_s);
        QCOMPARE(fillInVerdicts(s), u"++++++++++"_s);
        QVERIFY(s.shown(u"p121"_s) && !s.shown(u"n121"_s));
        for (const QString& id : {u"Image3"_s, u"Label49"_s, u"Label51"_s, u"Label52"_s, u"Label53"_s})
            QVERIFY2(s.shown(id), qPrintable(id));
        for (int n = 1; n <= 15; ++n)  // labelled answers leave the boxes' colours alone
            QCOMPARE(s.colour(n), 0x00FFFFFFu);
    }

    // Every wrong statement ticked at 0 costs nothing that the right answers cannot make up.
    void wrongTicksAtNoughtFirst()
    {
        Sheet s = sheet();
        for (int n : kWrongBoxes)
            tick(s, n);
        QCOMPARE(s.score(), 0);
        answerAllRight(s);
        check(s);
        QCOMPARE(s.caption(u"Label47"_s), u"60"_s);
    }

    void leftBlank()
    {
        Sheet s = sheet();
        check(s);
        QCOMPARE(s.caption(u"Label47"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label48"_s), u"1"_s);
        QCOMPARE(fillInVerdicts(s), u"----------"_s);
        QVERIFY(s.shown(u"n121"_s) && !s.shown(u"p121"_s));
        QVERIFY(!s.shown(u"Command4"_s));
        for (int n = 11; n <= 14; ++n)
            QCOMPARE(verdict(s, u"p1%1"_s.arg(n), u"n1%1"_s.arg(n)), u'.');
    }

    // Each box changes the score on its first click only.
    void checkBoxes()
    {
        Sheet s = sheet();
        tick(s, 1);
        QVERIFY(s.shown(u"n71"_s));
        QCOMPARE(s.score(), 0);
        tick(s, 2);
        QCOMPARE(s.score(), 2);
        tick(s, 2);
        QVERIFY(s.shown(u"p72"_s));
        tick(s, 2);
        tick(s, 1);
        tick(s, 1);
        QCOMPARE(s.score(), 2);
        tick(s, 5);
        QCOMPARE(s.score(), 0);
    }

    // The digit boxes are judged at every edit and keep points once earned.
    void digitBoxes()
    {
        Sheet s = sheet();
        s.type(11, u"2"_s);
        QCOMPARE(verdict(s, u"p111"_s, u"n111"_s), u'+');
        QCOMPARE(s.score(), 2);
        testing::backspace(s.box(11));
        QCOMPARE(verdict(s, u"p111"_s, u"n111"_s), u'-');
        s.type(11, u"2"_s);
        QCOMPARE(verdict(s, u"p111"_s, u"n111"_s), u'+');
        QCOMPARE(s.score(), 2);
        s.type(12, u"35"_s);
        QCOMPARE(verdict(s, u"p112"_s, u"n112"_s), u'-');
        QCOMPARE(s.score(), 4);
        s.type(13, u"1"_s);  // category 1 is nobody's answer
        QCOMPARE(verdict(s, u"p113"_s, u"n113"_s), u'-');
        QCOMPARE(s.score(), 4);
    }

    void fillInExactly_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("as keyed") << 6 << u"з давніх-давен"_s << 3;
        QTest::newRow("no hyphen") << 6 << u"з давніх давен"_s << 0;
        QTest::newRow("an en dash") << 8 << u"пліч\u2013о\u2013пліч"_s << 0;
        QTest::newRow("a capital first letter") << 10 << u"Спершу"_s << 0;
        QTest::newRow("a blank after") << 2 << u"зліва "_s << 0;
        QTest::newRow("written apart") << 1 << u"давним давно"_s << 0;
        QTest::newRow("count as keyed") << 15 << u"13"_s << 4;
        QTest::newRow("count with a blank before") << 15 << u" 13"_s << 0;
        QTest::newRow("count with a blank after") << 15 << u"13 "_s << 0;
        QTest::newRow("count with a full stop") << 15 << u"13."_s << 0;
    }
    void fillInExactly()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, score);
        Sheet s = sheet();
        s.type(box, text);
        check(s);
        QCOMPARE(s.score(), score);
        QCOMPARE(s.caption(u"Label47"_s), QString::number(score));
    }

    // After the check the live items still score, but nothing shows it; the judged labels stay.
    void keptAfterTheCheckAndWhenLeft()
    {
        Sheet s = sheet();
        s.type(1, u"давним-давно"_s);
        check(s);
        s.type(1, u"x"_s);
        s.press(option(1, 2));
        s.type(14, u"4"_s);
        QCOMPARE(s.score(), 5);
        QCOMPARE(s.caption(u"Label47"_s), u"2"_s);
        QCOMPARE(verdict(s, u"p101"_s, u"n101"_s), u'+');
        s.press(u"Command3"_s);
        QCOMPARE(s.book().shown()->name(), u"Testu_prusliwnuk"_s);
        testing::click(testing::find(s.book().shown(), u"Label5"_s));
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.caption(u"Label47"_s), u"2"_s);
        QVERIFY(!s.shown(u"Command4"_s));
        QVERIFY(s.shown(u"p13"_s) && !s.enabled(u"Option1(0)"_s));
    }

    // The "неправильно" of item 6's first option is blue, like the "правильно" labels.
    void blueWrongOfItem6()
    {
        Sheet s = sheet();
        s.press(option(6, 0));
        QVERIFY(s.shown(u"n61"_s));
        QCOMPARE(page::toBgr(s[u"n61"_s]->palette().color(QPalette::WindowText)), 0x00FF0000u);
        QCOMPARE(page::toBgr(s[u"n63"_s]->palette().color(QPalette::WindowText)), 0x000000FFu);
        QCOMPARE(s.score(), 0);
    }
};

QTEST_MAIN(Prusliwnuk)
#include "test_prusliwnuk.moc"
