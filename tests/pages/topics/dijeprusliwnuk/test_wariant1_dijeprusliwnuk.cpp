// Adverbial-participle practice sheet 1: every key answered, the untouched sheet, free option
// sets, and the six rows of plus boxes each judged strictly by its own button.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprusliwnuk"_s, u"Label7"_s, u"Label2"_s); }

const std::pair<int, const char*> kRightOptions[] = {{3, "pr14"}, {2, "p23"}, {3, "p34"},
                                                     {3, "pr44"}, {2, "p53"}, {0, "p61"}};
const std::pair<const char*, const char*> kRightBoxes[] = {
    {"Check1(0)", "p701"}, {"Check3(0)", "p702"}, {"Check2(0)", "p704"}, {"Check8", "p82"},
    {"Check6(0)", "p84"},  {"Check9", "p91"},     {"Check11", "p93"},    {"Check10(0)", "p94"},
    {"Check15(0)", "p102"}, {"Check16(0)", "p103"}, {"Check14", "p104"}, {"Check17", "p111"},
    {"Check20", "p112"},   {"Check19", "p113"}};

// The rows of item 12, boxes Text1 to Text29, and their buttons.
const std::vector<std::vector<int>> kRows = {
    {1, 2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}};
const QStringList kButtons = {u"Command4"_s, u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s, u"Command9"_s};

QString grid(const Sheet& s) { return testing::picture(s.page(), kRows); }

} // namespace

class Wariant1Dijeprusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant1_Dijeprusliwnuk"_s);
        for (int set = 1; set <= 6; ++set) {
            const auto& [key, label] = kRightOptions[set - 1];
            s.press(option(set, key));
            QVERIFY2(exercise::saysRight(s[QString::fromUtf8(label)]) && s.shown(QString::fromUtf8(label)), label);
        }
        for (const auto& [box, label] : kRightBoxes) {
            s.press(QString::fromUtf8(box));
            QVERIFY2(exercise::saysRight(s[QString::fromUtf8(label)]), label);
        }
        int shown = 0;
        for (const QString& id : s.verdictLabels())
            shown += s.shown(id) ? 1 : 0;
        QCOMPARE(shown, 6 + 14);
        s.mark({3, 9, 10, 11, 12, 15, 19, 20, 22, 27});
        s.pressAll(kButtons);
        QCOMPARE(grid(s), u"WWGWW WWWG GGGWW GWWWG GWGWW WWGWW"_s);
    }

    void untouched()
    {
        Sheet s = sheet();
        for (const QString& id : s.verdictLabels())
            QVERIFY2(!s.shown(id), qPrintable(id));
        s.pressAll(kButtons);
        QCOMPARE(grid(s), u"WWRWW WWWR RRRWW RWWWR RWRWW WWRWW"_s);
    }

    // A free set follows the latest choice and locks nothing.
    void freeChoice()
    {
        Sheet s = sheet();
        s.press(option(1, 0));
        QVERIFY(s.shown(u"np11"_s));
        s.press(option(1, 3));
        QVERIFY(!s.shown(u"np11"_s));
        QVERIFY(s.shown(u"pr14"_s));
        s.press(option(2, 1));
        s.press(option(1, 1));
        QVERIFY(s.shown(u"np12"_s) && !s.shown(u"pr14"_s));
        QVERIFY(s.shown(u"n22"_s));
        for (int k = 0; k < 4; ++k)
            QVERIFY(s.enabled(option(1, k)) && s.enabled(option(2, k)));
    }

    // Each button judges its own row only, as often as pressed: stray marks red, key cells green
    // or red, other boxes keep their colour; nothing is disabled.
    void rowChecks_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("after");
        const QString none = u"WWWWW WWWW WWWWW WWWWW WWWWW WWWWW"_s;
        QTest::newRow("a key cell with a blank after its mark")
            << u"3=+_"_s << QStringList{u"Command4"_s} << u"WWRWW WWWW WWWWW WWWWW WWWWW WWWWW"_s;
        QTest::newRow("two marks, another row untouched")
            << u"8:+ 9:+"_s << QStringList{u"Command5"_s} << u"WWWWW WWRG WWWWW WWWWW WWWWW WWWWW"_s;
        QTest::newRow("a stray mark, the key cell empty")
            << u"7:+"_s << QStringList{u"Command5"_s} << u"WWWWW WRWR WWWWW WWWWW WWWWW WWWWW"_s;
        QTest::newRow("a double mark is none") << u"16=++ 15:+"_s << QStringList{u"Command7"_s}
                                               << u"WWWWW WWWW WWWWW GWWWR WWWWW WWWWW"_s;
        QTest::newRow("marks wait for their button") << u"27:+ 25:+"_s << QStringList{} << none;
    }
    void rowChecks()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, buttons);
        QFETCH(QString, after);
        Sheet s = sheet();
        s.run(steps);
        s.pressAll(buttons);
        QCOMPARE(grid(s), after);
    }

    void redStaysGreenComes()
    {
        Sheet s = sheet();
        s.run(u"7:+"_s);
        s.press(u"Command5"_s);
        s.run(u"7:< 9:+"_s);
        s.press(u"Command5"_s);
        QCOMPARE(grid(s), u"WWWWW WRWG WWWWW WWWWW WWWWW WWWWW"_s);
    }
};

QTEST_MAIN(Wariant1Dijeprusliwnuk)
#include "test_wariant1_dijeprusliwnuk.moc"
