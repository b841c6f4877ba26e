// The preposition graded test sheet: its 60 points, the repeat-click penalty through the page's one
// option group, the edit lock with the instant plus check, and the items left to the graded check.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant4_prujmennuk"_s;

const QStringList kRightOptions = {u"Option1(7)"_s, u"Option2(6)"_s, u"Option3(4)"_s,
                                   u"Option4(4)"_s, u"Option5(5)"_s, u"Option6(5)"_s};
const QStringList kKeyCells = {u"Text1"_s, u"Text7"_s, u"Text10"_s, u"Text16"_s,
                               u"Text19"_s, u"Text21"_s, u"Text26"_s, u"Text32"_s};
const QStringList kSpellings = {u"з-під брови"_s, u"з переляку"_s, u"з-перед носа"_s, u"з-над хмар"_s,
                                u"спросоння"_s, u"з-поміж приятелів"_s, u"з початку розповіді"_s,
                                u"почати все спочатку"_s, u"з приводу повідомлення"_s, u"з боку батьків"_s,
                                u"спозаранку"_s, u"зненацька"_s};

// The grid of item 7, Text1 to Text16, row by row.
const std::vector<std::vector<int>> kGrid7 = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};

QString check(const Sheet& s) { return s.check(u"Command5"_s, u"Label62"_s, u"Label66"_s); }

} // namespace

class Wariant4Prujmennuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    // Every answer right gives 60; one answer off by a blank, a capital or a hyphen costs its points.
    void answersAddUp_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("panel");
        QTest::newRow("all right") << QString() << QString() << u"60/12"_s;
        QTest::newRow("blank for the hyphen") << u"Text34"_s << u"з під брови"_s << u"57/11"_s;
        QTest::newRow("capital") << u"Text35"_s << u"З переляку"_s << u"57/11"_s;
        QTest::newRow("count with a blank") << u"Text46"_s << u"13 "_s << u"58/11"_s;
        QTest::newRow("count wrong") << u"Text46"_s << u"12"_s << u"58/11"_s;
    }
    void answersAddUp()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, panel);
        Sheet s(kSheet);
        for (const QString& o : kRightOptions)
            s.press(o);
        QCOMPARE(s.score(), 6);
        for (const QString& k : kKeyCells)
            s.type(k, u"+"_s);
        QCOMPARE(s.score(), 22);
        for (int k = 0; k < 12; ++k) {
            const QString id = u"Text%1"_s.arg(34 + k);
            s.type(id, id == box ? text : kSpellings[k]);
        }
        s.type(u"Text46"_s, box == u"Text46"_s ? text : u"13"_s);
        QCOMPARE(s.score(), 22);  // items 9 and 10 wait for the check
        QCOMPARE(check(s), panel);
        QVERIFY(!s.shown(u"Command5"_s));
        const bool countRight = box != u"Text46"_s;
        QCOMPARE(s.shown(u"p101"_s), countRight);
        QCOMPARE(s.shown(u"n101"_s), !countRight);
        for (int k = 34; k <= 45; ++k) {
            const QString id = u"Text%1"_s.arg(k);
            QCOMPARE(s.colour(id), id == box ? page::kWrong : page::kRight);
        }
    }

    // Nothing answered: 0 and grade 1, every spelling red, "неправильно" under the count, the grids
    // white and the worked example, edited or not, still green and never judged.
    void emptyRun()
    {
        Sheet s(kSheet);
        s.type(u"Text33"_s, u"x"_s);
        QCOMPARE(check(s), u"0/1"_s);
        for (int k = 34; k <= 45; ++k)
            QCOMPARE(s.colour(u"Text%1"_s.arg(k)), page::kWrong);
        QVERIFY(s.shown(u"n101"_s));
        QVERIFY(!s.shown(u"p101"_s));
        QCOMPARE(s.colour(u"Text33"_s), page::kRight);
        QCOMPARE(picture(s.page(), kGrid7), u"WWWW WWWW WWWW WWWW"_s);
        for (const QString& id : {u"Image1"_s, u"Label61"_s, u"Label63"_s, u"Label64"_s, u"Label65"_s})
            QVERIFY2(s.shown(id), qPrintable(id));
    }

    // A choice in another set clears a chosen option's mark; choosing it again runs its set once
    // more: nothing for the right option, one point off for a wrong one, never below 0.
    void repeatClickThroughTheSharedGroup()
    {
        Sheet s(kSheet);
        s.press(u"Option1(7)"_s);  // right
        s.press(u"Option2(5)"_s);  // wrong
        QCOMPARE(s.score(), 1);
        s.press(u"Option1(7)"_s);
        QCOMPARE(s.score(), 1);
        s.press(u"Option2(5)"_s);
        QCOMPARE(s.score(), 0);
        s.press(u"Option3(4)"_s);  // right
        QCOMPARE(s.score(), 1);
        s.press(u"Option2(5)"_s);
        s.press(u"Option2(6)"_s);  // locked out: no choice
        QCOMPARE(s.score(), 0);
        s.press(u"Option2(5)"_s);  // was still chosen: no new click
        QCOMPARE(s.score(), 0);
        QVERIFY(s.shown(u"n23"_s));
        QVERIFY(!s.shown(u"p22"_s));
        QVERIFY(!s.enabled(u"Option2(6)"_s));
    }

    // The edit lock holds a row at its first edit of any kind; only a "+" paints, and a key cell
    // adds its 2 points the first time it holds the mark.
    void editLockAndInstantCheck_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("score");
        QTest::newRow("any text locks the row") << u"1:x"_s << u"Wwww WWWW WWWW WWWW"_s << 0;
        QTest::newRow("a wrong mark loses the row") << u"2:+"_s << u"wRww WWWW WWWW WWWW"_s << 0;
        QTest::newRow("text, then the mark") << u"7:x< 7:+"_s << u"WWWW wwGw WWWW WWWW"_s << 2;
        QTest::newRow("mark, delete, mark") << u"10:+<+<"_s << u"WWWW WWWW wGww WWWW"_s << 2;
        QTest::newRow("rows lock apart") << u"16:+ 13:+ 5:b"_s << u"WWWW Wwww WWWW wwwG"_s << 2;
    }
    void editLockAndInstantCheck()
    {
        QFETCH(QString, steps);
        QFETCH(QString, grid);
        QFETCH(int, score);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(picture(s.page(), kGrid7), grid);
        QCOMPARE(s.score(), score);
    }
};

QTEST_MAIN(Wariant4Prujmennuk)
#include "test_wariant4_prujmennuk.moc"
