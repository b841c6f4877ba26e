// The interjection practice sheet: reached through its menu, every key right and the empty sheet;
// free sets, labels that outlive their ticks, strict grids that repaint on every press, and
// sentences and interjections judged exactly.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant1_Wuqyk"_s;
const std::vector<std::vector<int>> kFormed = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const std::vector<std::vector<int>> kMeaning = {{17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}};
const QStringList kSentences = {u"Гей ви, зорі ясні, тихий місяцю мій, де ви бачили більше кохання?"_s,
                                u"Агов, синички, з чого так радієте?"_s,
                                u"Ех, Миколо, здається, я знайшов те, що шукав."_s,
                                u"Безмежне поле в сніжному завою, ох, дай мені обширу й волі."_s,
                                u"А я заснула, Господи, заснула!"_s};
const QStringList kWords = {u"а-а-а"_s,    u"їй-Богу"_s, u"бу-у-у"_s, u"до побачення"_s, u"тю-тю-тю"_s,
                            u"ха-ха-ха"_s, u"гай-гай"_s, u"ня-а-ав"_s, u"ко-ко-ко"_s,    u"о-го-го"_s};

} // namespace

class Wariant1Wuqyk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Wuqyk"_s, u"Label4"_s, u"Label2"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QVERIFY(s.allRight({option(1, 2), option(2, 3), option(3, 2), option(4, 2), option(5, 1), option(6, 1)},
                           {u"p13"_s, u"p24"_s, u"p33"_s, u"p43"_s, u"p52"_s, u"p62"_s}));
        s.pressAll({u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s});
        for (const QString& l : {u"n71"_s, u"p72"_s, u"p73"_s, u"p74"_s})
            QVERIFY(s.shown(l));
        s.mark({2, 8, 11, 13, 17, 24, 27, 30});
        s.pressAll({u"Command5"_s, u"Command4"_s});
        QCOMPARE(picture(s.page(), kFormed), u"WGWW WWWG WWGW GWWW"_s);
        QCOMPARE(picture(s.page(), kMeaning), u"GWWW WWWG WWGW WGWW"_s);
        for (int k = 0; k < 5; ++k)
            s.type(33 + k, kSentences[k]);
        for (int k = 0; k < 10; ++k)
            s.type(38 + k, kWords[k]);
        s.pressAll({u"Command6"_s, u"Command7"_s});
        QCOMPARE(s.states(33, 47), u"GGGGGGGGGGGGGGG"_s);
    }

    void emptySheet()
    {
        Sheet s(kSheet);
        s.pressAll({u"Command5"_s, u"Command4"_s, u"Command6"_s, u"Command7"_s});
        QCOMPARE(picture(s.page(), kFormed), u"WRWW WWWR WWRW RWWW"_s);
        QCOMPARE(picture(s.page(), kMeaning), u"RWWW WWWR WWRW WRWW"_s);
        QCOMPARE(s.states(33, 47), u"RRRRRRRRRRRRRRR"_s);
    }

    // Free sets: the verdict follows the latest choice; a tick taken back keeps its label.
    void freeSetsAndTicks()
    {
        Sheet s(kSheet);
        s.press(option(1, 0));
        s.press(option(1, 2));
        QVERIFY(s.shown(u"p13"_s) && !s.shown(u"n11"_s));
        s.press(option(2, 0));
        QVERIFY(s.shown(u"p13"_s) && s.shown(u"n21"_s));
        s.press(u"Check1"_s);
        s.press(u"Check1"_s);
        QVERIFY(s.shown(u"n71"_s));
    }

    // A stray mark stays red once deleted; a key cell follows every press; only its own grid.
    void strictRepaint()
    {
        Sheet s(kSheet);
        s.mark({24, 25});
        s.press(u"Command4"_s);
        QCOMPARE(picture(s.page(), kMeaning), u"RWWW WWWG RWRW WRWW"_s);
        s.run(u"24:< 25:<"_s);
        s.press(u"Command4"_s);
        QCOMPARE(picture(s.page(), kMeaning), u"RWWW WWWR RWRW WRWW"_s);
        QCOMPARE(picture(s.page(), kFormed), u"WWWW WWWW WWWW WWWW"_s);
    }

    void written_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("copied unchanged") << 33 << u"Гей ви, зорі ясні, тихий місяцю мій, де ви бачили більше кохання?"_s
                                          << true;
        QTest::newRow("blank before the mark") << 37 << u"А я заснула, Господи, заснула !"_s << false;
        QTest::newRow("blanks for hyphens") << 42 << u"тю тю тю"_s << false;
        QTest::newRow("capital first letter") << 42 << u"Тю-тю-тю"_s << false;
        QTest::newRow("apart where apart") << 41 << u"до побачення"_s << true;
    }
    void written()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s(kSheet);
        const QString button = box <= 37 ? u"Command6"_s : u"Command7"_s;
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, button), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant1Wuqyk)
#include "test_wariant1_wuqyk.moc"
