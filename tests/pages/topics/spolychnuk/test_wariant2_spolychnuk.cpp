// Conjunction practice sheet "Варіант 1": reached through its menu, every key right and the empty
// sheet; free sets, labels that outlive their ticks, three strict grids without locks, each on its
// own button, and the grid keys that follow the text's conjunctions.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant2_spolychnuk"_s;

std::vector<std::vector<int>> rows(int first, int count)
{
    std::vector<std::vector<int>> out;
    for (int r = 0; r < count; ++r) {
        std::vector<int> row;
        for (int c = 0; c < 7; ++c)
            row.push_back(first + 7 * r + c);
        out.push_back(row);
    }
    return out;
}
const auto kMeaning = rows(1, 4);
const auto kUse = rows(29, 3);
const auto kStructure = rows(50, 3);

const QStringList kRightOptions = {option(1, 2), option(2, 2), option(3, 1), option(4, 1),
                                   option(5, 2), option(6, 1), option(7, 2)};
const QStringList kRightLabels = {u"p13"_s, u"p23"_s, u"p32"_s, u"p42"_s, u"p53"_s, u"p62"_s, u"p993"_s};
const QStringList kBoxes = {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s,  u"Check5"_s,  u"Check6"_s,
                            u"Check7"_s, u"Check8"_s, u"Check9"_s, u"Check10"_s, u"Check11"_s, u"Check12"_s};
const QStringList kBoxLabels = {u"p71"_s, u"n72"_s, u"n73"_s, u"p74"_s, u"p75"_s, u"p76"_s,
                                u"n81"_s, u"n82"_s, u"p83"_s, u"p84"_s, u"p85"_s, u"n86"_s};

} // namespace

class Wariant2Spolychnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    // Every key given: each set says "правильно", each box its own verdict, every key cell green
    // and nothing else painted.
    void everyKeyRight()
    {
        Sheet s(u"Spolychnuk"_s, u"Label4"_s, u"Label1"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QVERIFY(s.allRight(kRightOptions, kRightLabels));
        s.pressAll(kBoxes);
        for (const QString& l : kBoxLabels)
            QVERIFY2(s.shown(l), qPrintable(l));
        s.mark({2, 5, 6, 14, 17, 22, 23, 25, 26, 27, 28});
        s.mark({29, 30, 32, 33, 35, 38, 41, 48});
        s.mark({50, 51, 53, 54, 55, 56, 58, 62, 66, 68, 70});
        s.pressAll({u"Command1"_s, u"Command2"_s, u"Command6"_s});
        QCOMPARE(picture(s.page(), kMeaning), u"WGWWGGW WWWWWWG WWGWWWW GGWGGGG"_s);
        QCOMPARE(picture(s.page(), kUse), u"GGWGGWG WWGWWGW WWWWWGW"_s);
        QCOMPARE(picture(s.page(), kStructure), u"GGWGGGG WGWWWGW WWGWGWG"_s);
    }

    // Nothing answered: every check paints its key cells red and nothing else; no label shows.
    void emptySheet()
    {
        Sheet s(kSheet);
        s.pressAll({u"Command1"_s, u"Command2"_s, u"Command6"_s});
        QCOMPARE(picture(s.page(), kMeaning), u"WRWWRRW WWWWWWR WWRWWWW RRWRRRR"_s);
        QCOMPARE(picture(s.page(), kUse), u"RRWRRWR WWRWWRW WWWWWRW"_s);
        QCOMPARE(picture(s.page(), kStructure), u"RRWRRRR WRWWWRW WWRWRWR"_s);
        for (const QString& l : kRightLabels + kBoxLabels)
            QVERIFY2(!s.shown(l), qPrintable(l));
    }

    // A free set follows the latest choice, and a choice in another item leaves its verdict be.
    void freeSets()
    {
        Sheet s(kSheet);
        s.press(option(1, 2));
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s) && !s.shown(u"p13"_s));
        s.press(option(2, 3));
        QVERIFY(s.shown(u"n11"_s));
        s.press(option(1, 2));
        QVERIFY(s.shown(u"p13"_s) && !s.shown(u"n11"_s));
        for (int i = 0; i < 4; ++i)
            QVERIFY(s.enabled(option(1, i)) && s.enabled(option(2, i)));
        s.press(option(7, 0));
        s.press(option(7, 3));
        QVERIFY(s.shown(u"n994"_s) && !s.shown(u"n991"_s));
    }

    void uncheckingKeepsTheLabel()
    {
        Sheet s(kSheet);
        s.press(u"Check2"_s);
        s.press(u"Check2"_s);
        QVERIFY(s.shown(u"n72"_s));
    }

    // The marks of one row of each grid, then its button; several marks a row, nothing locked.
    void strictChecks_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("row");
        // Grid 9.1, row В: only the "чи то" sentence is disjunctive.
        QTest::newRow("9.1 В the key") << u"17:+"_s << u"Command1"_s << 15 << u"WWGWWWW"_s;
        QTest::newRow("9.1 В not sentence 6") << u"17:+ 20:+"_s << u"Command1"_s << 15 << u"WWGWWRW"_s;
        // Grid 9.2, row А: sentence 7 holds single conjunctions; row В: only "Якби … то" is paired.
        QTest::newRow("9.2 А sentence 7") << u"29:+ 30:+ 32:+ 33:+ 35:+"_s << u"Command2"_s << 29 << u"GGWGGWG"_s;
        QTest::newRow("9.2 В not 5 or 7") << u"47:+ 48:+ 49:+"_s << u"Command2"_s << 43 << u"WWWWRGR"_s;
        QTest::newRow("blank before the mark") << u"48=_+"_s << u"Command2"_s << 43 << u"WWWWWRW"_s;
        QTest::newRow("two marks in a stray box") << u"47=++"_s << u"Command2"_s << 43 << u"WWWWWRW"_s;
        QTest::newRow("9.3 Б") << u"57:+ 58:+ 62:+"_s << u"Command6"_s << 57 << u"RGWWWGW"_s;
    }
    void strictChecks()
    {
        QFETCH(QString, steps);
        QFETCH(QString, button);
        QFETCH(int, first);
        QFETCH(QString, row);
        Sheet s(kSheet);
        s.run(steps);
        s.press(button);
        QCOMPARE(s.states(first, first + 6), row);
    }

    // A stray mark stays red once deleted; a key cell follows every press; a button paints only
    // its own grid.
    void repaintsAndOwnGrid()
    {
        Sheet s(kSheet);
        s.mark({36, 38});
        s.press(u"Command2"_s);
        QCOMPARE(s.states(36, 42), u"RWGWWRW"_s);
        s.run(u"36:< 38:<"_s);
        s.press(u"Command2"_s);
        QCOMPARE(s.states(36, 42), u"RWRWWRW"_s);
        s.mark({38});
        s.press(u"Command2"_s);
        QCOMPARE(s.states(36, 42), u"RWGWWRW"_s);
        QCOMPARE(picture(s.page(), kMeaning), u"WWWWWWW WWWWWWW WWWWWWW WWWWWWW"_s);
        QCOMPARE(picture(s.page(), kStructure), u"WWWWWWW WWWWWWW WWWWWWW"_s);
    }
};

QTEST_MAIN(Wariant2Spolychnuk)
#include "test_wariant2_spolychnuk.moc"
