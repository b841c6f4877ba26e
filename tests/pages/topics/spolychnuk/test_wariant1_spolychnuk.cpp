// The conjunction graded test sheet: its 60 points, the repeat-click penalty through the page's one
// option group (the three-button set included), check boxes that cost on every click, the grid
// under row lock-out judged strictly at the check, the count and the sentences left to it.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant1_spolychnuk"_s;

const QStringList kRightOptions = {u"Option1(3)"_s, u"Option2(0)"_s, u"Option3(3)"_s,
                                   u"Option4(3)"_s, u"Option5(1)"_s, u"Option6(2)"_s};
const QStringList kRightBoxes = {u"Check1"_s, u"Check2"_s, u"Check4"_s, u"Check5"_s, u"Check6"_s, u"Check8"_s};
const QStringList kSentences = {u"Синіли води, гори і долини."_s,
                                u"Тягнуться до сонця і квітки, і трави, віти кучеряві, гори голубі."_s,
                                u"Лис може втратити зуби, але не апетит."_s,
                                u"Дім силою будують, а розумом скріплюють."_s};

// The grid of item 9.3, Text2 to Text21, rows А to Г; key cells Text4, Text8, Text12, Text21.
const std::vector<std::vector<int>> kGrid = {
    {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}, {12, 13, 14, 15, 16}, {17, 18, 19, 20, 21}};

QString check(const Sheet& s) { return s.check(u"Command6"_s, u"Label22"_s, u"Label26"_s); }

} // namespace

class Wariant1Spolychnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void answersAddUp_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("panel");
        QTest::newRow("all right") << QString() << QString() << u"60/12"_s;
        QTest::newRow("count with a blank") << u"Text1"_s << u" 4"_s << u"57/11"_s;
        QTest::newRow("count with a nought") << u"Text1"_s << u"04"_s << u"57/11"_s;
        QTest::newRow("sentence copied unchanged") << u"Text22"_s << u"Синіли води, гори, і долини."_s << u"57/11"_s;
        QTest::newRow("comma missing") << u"Text25"_s << u"Дім силою будують а розумом скріплюють."_s << u"57/11"_s;
    }
    void answersAddUp()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, panel);
        Sheet s(kSheet);
        for (const QString& o : kRightOptions)
            s.press(o);
        for (const QString& c : kRightBoxes)
            s.press(c);
        s.press(u"Option7"_s);
        QCOMPARE(s.score(), 33);
        for (const QString& k : {u"Text4"_s, u"Text8"_s, u"Text12"_s, u"Text21"_s})
            s.type(k, u"+"_s);
        s.type(u"Text1"_s, box == u"Text1"_s ? text : u"4"_s);
        for (int k = 0; k < 4; ++k) {
            const QString id = u"Text%1"_s.arg(22 + k);
            s.type(id, id == box ? text : kSentences[k]);
        }
        QCOMPARE(s.score(), 33);
        QCOMPARE(check(s), panel);
        const bool countRight = box != u"Text1"_s;
        QCOMPARE(s.shown(u"p91"_s), countRight);
        QCOMPARE(s.shown(u"n91"_s), !countRight);
        QCOMPARE(s.colour(u"Text1"_s), countRight ? page::kRight : page::kWrong);
        QCOMPARE(picture(s.page(), kGrid), u"wwGww wGwww Gwwww wwwwG"_s);
    }

    // Nothing answered: 0 and grade 1; the key cells red, every other box as it was, the count
    // and the sentences red.
    void emptyRun()
    {
        Sheet s(kSheet);
        QCOMPARE(check(s), u"0/1"_s);
        QCOMPARE(picture(s.page(), kGrid), u"WWRWW WRWWW RWWWW WWWWR"_s);
        QVERIFY(s.shown(u"n91"_s));
        QVERIFY(!s.shown(u"p91"_s));
        for (const QString& id : {u"Text1"_s, u"Text22"_s, u"Text23"_s, u"Text24"_s, u"Text25"_s})
            QCOMPARE(s.colour(id), page::kWrong);
    }

    // Row lock-out: a mark disables the rest of its row for good; any other text locks nothing. At
    // the check a stray mark turns red, an unmarked key cell red, any other box keeps its colour.
    void rowLockOutAndStrictCheck()
    {
        Sheet s(kSheet);
        s.run(u"3:+< 8=++ 12:_+ 18:+"_s);
        QCOMPARE(picture(s.page(), kGrid), u"wWwww WWWWW WWWWW wWwww"_s);
        s.run(u"4:+ 8:<< 8:+"_s);  // Text4 is locked out; Text8 locks its row on its way down to "+"
        QCOMPARE(picture(s.page(), kGrid), u"wWwww wWwww WWWWW wWwww"_s);
        QCOMPARE(check(s), u"3/1"_s);
        QCOMPARE(picture(s.page(), kGrid), u"wWrww wGwww RWWWW wRwwr"_s);
    }

    // The three-button set shares the page's option group: a wrong first choice locks the set
    // and never costs; the right one adds 3 once.
    void threeButtonSet()
    {
        Sheet s(kSheet);
        s.press(u"Option1(3)"_s);  // 2
        s.press(u"Option8"_s);
        QVERIFY(s.shown(u"n922"_s));
        QVERIFY(!s.enabled(u"Option7"_s));
        QVERIFY(!s.enabled(u"Option9"_s));
        for (int i = 0; i < 3; ++i) {
            s.press(u"Option1(3)"_s);
            s.press(u"Option8"_s);
        }
        QCOMPARE(s.score(), 2);
        s.press(u"Option7"_s);
        QCOMPARE(s.score(), 2);
        QVERIFY(!s.shown(u"p921"_s));

        Sheet fresh(kSheet);
        fresh.press(u"Option7"_s);
        QCOMPARE(fresh.score(), 3);
        fresh.press(u"Option2(1)"_s);  // wrong, clears the mark of Option7
        fresh.press(u"Option7"_s);
        QCOMPARE(fresh.score(), 3);
        QVERIFY(fresh.shown(u"p921"_s));
        QVERIFY(!fresh.shown(u"n922"_s) && !fresh.shown(u"n923"_s));
    }

    // A right statement adds its 3 on its first click only; a wrong one costs 3 on every click,
    // ticking or unticking, never below 0. Labels stay after unticking.
    void checkBoxes()
    {
        Sheet s(kSheet);
        for (int i = 0; i < 3; ++i)
            s.press(u"Check1"_s);
        s.press(u"Check5"_s);
        QCOMPARE(s.score(), 6);
        QVERIFY(s.shown(u"p71"_s));
        s.press(u"Check3"_s);
        QCOMPARE(s.score(), 3);
        s.press(u"Check3"_s);
        s.press(u"Check7"_s);
        QCOMPARE(s.score(), 0);
        QVERIFY(s.shown(u"n73"_s) && s.shown(u"n83"_s));
        s.press(u"Check2"_s);
        QCOMPARE(s.score(), 3);
    }
};

QTEST_MAIN(Wariant1Spolychnuk)
#include "test_wariant1_spolychnuk.moc"
