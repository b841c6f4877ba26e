// Adverb practice sheet 1, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prusliwnuk"_s, u"Label7"_s, u"Label2"_s) {}
};

// Item 9's boxes with their keys and label pairs, in page order.
struct Labelled {
    QString box, key, right, wrong;
};
const std::vector<Labelled> kAdverbs = {
    {u"Text1"_s, u"ген-ген"_s, u"p91"_s, u"n92"_s},       {u"Text4"_s, u"день у день"_s, u"p95"_s, u"n95"_s},
    {u"Text2"_s, u"ледве-ледве"_s, u"p93"_s, u"n93"_s},   {u"Text5"_s, u"по-латині"_s, u"p96"_s, u"n96"_s},
    {u"Text3"_s, u"уголос"_s, u"p94"_s, u"n94"_s},        {u"Text6"_s, u"будь-що-будь"_s, u"p97"_s, u"n97"_s},
    {u"Text7"_s, u"вранці-рано"_s, u"p98"_s, u"n98"_s},   {u"Text8"_s, u"де-не-де"_s, u"p99"_s, u"n99"_s},
    {u"Text9"_s, u"всього-на-всього"_s, u"p910"_s, u"n910"_s}, {u"Text10"_s, u"стиха"_s, u"p911"_s, u"n911"_s},
};
const QStringList kWords = {u"Label28"_s, u"Label36"_s, u"Label41"_s, u"Label43"_s, u"Label45"_s,
                            u"Label47"_s, u"Label49"_s, u"Label51"_s, u"Label53"_s, u"Label55"_s};
const QStringList kSentences = {u"Label24"_s, u"Label33"_s, u"Label37"_s, u"Label42"_s, u"Label44"_s,
                                u"Label46"_s, u"Label48"_s, u"Label50"_s, u"Label52"_s, u"Label54"_s};
// Item 12's grid, row by row.
const std::vector<std::vector<int>> kGrid = {
    {17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28}, {29, 30, 31, 32, 33, 34}, {35, 36, 37, 38, 39, 40}};


} // namespace

class Wariant1Prusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant1_prusliwnuk"_s);
        QVERIFY(s.allRight({u"Option1(3)"_s, u"Option2(0)"_s, u"Option3(1)"_s, u"Option4(2)"_s, u"Option5(2)"_s},
                           {u"p14"_s, u"p21"_s, u"p32"_s, u"p43"_s, u"p53"_s}));
        const QStringList right = {u"Check4"_s,  u"Check5"_s,  u"Check6"_s,  u"Check7"_s,
                                   u"Check10"_s, u"Check14"_s, u"Check15"_s, u"Check17"_s};
        const QStringList labels = {u"p64"_s, u"p65"_s, u"p71"_s, u"p72"_s, u"p74"_s, u"p83"_s, u"p84"_s, u"p86"_s};
        s.pressAll(right);
        for (const QString& l : labels)
            QVERIFY2(s.shown(l) && exercise::saysRight(s[l]), qPrintable(l));

        for (const Labelled& a : kAdverbs)
            s.type(a.box, a.key);
        s.press(u"Command6"_s);
        for (const Labelled& a : kAdverbs)
            QCOMPARE(s.verdict(a.right, a.wrong), u"p"_s);

        for (int n = 11; n <= 16; ++n)
            s.type(n, u"нн"_s);
        s.press(u"Command4"_s);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(s.verdict(u"p10%1"_s.arg(n), u"n10%1"_s.arg(n)), u"p"_s);

        for (const QString& w : kWords) {
            s.press(kSentences.first());
            s.press(w);
            QVERIFY2(s.verdict(u"p113"_s, u"n113"_s) == u"p"_s, qPrintable(w));
        }

        s.mark({18, 23, 34, 37});
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"WGWWWW GWWWWW WWWWWG WWGWWW"_s);
    }

    void theEmptySheet()
    {
        Sheet s;
        s.pressAll({u"Command6"_s, u"Command4"_s, u"Command5"_s});
        for (const Labelled& a : kAdverbs)
            QCOMPARE(s.verdict(a.right, a.wrong), u"n"_s);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(s.verdict(u"p10%1"_s.arg(n), u"n10%1"_s.arg(n)), u"n"_s);
        QCOMPARE(s.states(11, 16), u"wwwwww"_s);  // item 10 cannot be answered any more
        QCOMPARE(testing::picture(s.page(), kGrid), u"WRWWWW RWWWWW WWWWWR WWRWWW"_s);
        QCOMPARE(s.verdict(u"p113"_s, u"n113"_s), u"-"_s);
    }

    // Free sets: the verdict follows the latest choice and nothing is disabled.
    void aFreeSetFollowsTheChoice()
    {
        Sheet s;
        s.press(u"Option1(0)"_s);
        QCOMPARE(s.verdict(u"p14"_s, u"n11"_s), u"n"_s);
        s.press(u"Option1(3)"_s);
        QCOMPARE(s.verdict(u"p14"_s, u"n11"_s), u"p"_s);
        for (int i = 0; i < 4; ++i)
            QVERIFY(s.enabled(testing::option(1, i)));
    }

    void aStatementUntickedKeepsItsVerdict()
    {
        Sheet s;
        s.press(u"Check9"_s);  // the fifth statement of item 7
        s.press(u"Check9"_s);
        QVERIFY(!static_cast<QAbstractButton*>(s[u"Check9"_s])->isChecked());
        QVERIFY(s.shown(u"n75"_s));
        QVERIFY(!s.shown(u"p74"_s));
    }

    // Item 9, one box typed and checked: blanks, hyphens and letter case all count.
    void item9IsExact_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("apart") << u"Text4"_s << u"день у день"_s << u"p"_s;
        QTest::newRow("hyphens for blanks") << u"Text4"_s << u"день-у-день"_s << u"n"_s;
        QTest::newRow("a trailing blank") << u"Text4"_s << u"день у день "_s << u"n"_s;
        QTest::newRow("a double blank") << u"Text4"_s << u"день  у день"_s << u"n"_s;
        QTest::newRow("solid") << u"Text3"_s << u"уголос"_s << u"p"_s;
        QTest::newRow("the prompt copied") << u"Text3"_s << u"у/голос"_s << u"n"_s;
        QTest::newRow("a capital first letter") << u"Text10"_s << u"Стиха"_s << u"n"_s;
        QTest::newRow("the first box's pair") << u"Text1"_s << u"ген-ген"_s << u"p"_s;
        QTest::newRow("the first box's wrong label") << u"Text1"_s << u"ген ген"_s << u"n"_s;
    }
    void item9IsExact()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Sheet s;
        s.type(box, typed);
        s.press(u"Command6"_s);
        const auto a = std::find_if(kAdverbs.begin(), kAdverbs.end(), [&](const Labelled& l) { return l.box == box; });
        QCOMPARE(s.verdict(a->right, a->wrong), after);
    }

    // Item 9: a corrected box keeps its verdict until the next press.
    void item9JudgesAtEachPress()
    {
        Sheet s;
        s.type(u"Text5"_s, u"по латині"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.verdict(u"p96"_s, u"n96"_s), u"n"_s);
        s.run(u"5~"_s);
        s.type(u"Text5"_s, u"по-латині"_s);
        QCOMPARE(s.verdict(u"p96"_s, u"n96"_s), u"n"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.verdict(u"p96"_s, u"n96"_s), u"p"_s);
        QVERIFY(s.enabled(u"Text5"_s));
    }

    // Item 10 is answered once: the first press locks the boxes, a second gives the same verdicts.
    void item10IsFinal()
    {
        Sheet s;
        s.type(11, u"нн"_s);
        s.type(12, u"н"_s);
        s.type(13, u"НН"_s);
        s.type(14, u"нн"_s);
        s.press(u"Command4"_s);
        QCOMPARE(s.verdict(u"p101"_s, u"n101"_s), u"p"_s);
        QCOMPARE(s.verdict(u"p102"_s, u"n102"_s), u"n"_s);
        QCOMPARE(s.verdict(u"p103"_s, u"n103"_s), u"n"_s);
        QCOMPARE(s.verdict(u"p104"_s, u"n104"_s), u"p"_s);
        QCOMPARE(s.verdict(u"p105"_s, u"n105"_s), u"n"_s);
        QCOMPARE(s.states(11, 16), u"wwwwww"_s);
        s.press(u"Command4"_s);
        QCOMPARE(s.verdict(u"p102"_s, u"n102"_s), u"n"_s);
        QCOMPARE(s.box(12)->text(), u"н"_s);
    }

    // Item 11: both words of the eighth sentence are one target; any other word is wrong.
    void item11LastClickDecides()
    {
        Sheet s;
        s.press(u"Label51"_s);
        QCOMPARE(s.verdict(u"p113"_s, u"n113"_s), u"p"_s);
        for (const QString& t : kSentences) {
            s.press(t);
            QVERIFY2(s.verdict(u"p113"_s, u"n113"_s) == u"n"_s, qPrintable(t));
        }
        s.press(u"Label41"_s);  // the transparent word label over its blanks
        QCOMPARE(s.verdict(u"p113"_s, u"n113"_s), u"p"_s);
    }

    // Item 12: a mark where no key is stays red once painted; a key cell is repainted each press.
    void item12Strict()
    {
        Sheet s;
        s.type(32, u"+"_s);
        s.type(18, u"++"_s);
        s.type(23, u"+ "_s);
        s.mark({37});
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"WRWWWW RWWWWW WWWRWR WWGWWW"_s);
        s.run(u"32~"_s);
        s.type(34, u"+"_s);
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"WRWWWW RWWWWW WWWRWG WWGWWW"_s);
    }

    // Clicking an example's caption in item 12 changes nothing.
    void theExamplesDoNothing()
    {
        Sheet s;
        s.pressAll({u"Label34"_s, u"Label35"_s});
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Wariant1_prusliwnuk"_s});
        QVERIFY(s.shown(u"p111"_s) && s.shown(u"n112"_s));
    }
};

QTEST_MAIN(Wariant1Prusliwnuk)
#include "test_wariant1_prusliwnuk.moc"
