// Conjunction practice sheet "Варіант 3": reached through its menu, every key right and the empty
// sheet; the marked-only grids and the word groups, the worked first one judged like the rest.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant4_spolychnuk"_s;
const std::vector<std::vector<int>> kClasses = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const std::vector<std::vector<int>> kStructure = {{17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}};
const QStringList kGroups = {u"мати й дочка"_s, u"вранці та ввечері"_s, u"повільно, але правильно"_s,
                             u"маленький, зате спритний"_s, u"то дощ, то мокрий сніг"_s};

} // namespace

class Wariant4Spolychnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Spolychnuk"_s, u"Label4"_s, u"Label4"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QVERIFY(s.allRight({option(1, 0), option(2, 0), option(3, 1), option(4, 3), option(5, 2), option(6, 0)},
                           {u"p11"_s, u"p21"_s, u"p32"_s, u"p44"_s, u"p53"_s, u"p61"_s}));
        s.mark({1, 7, 10, 16, 20, 21, 27, 30});
        s.pressAll({u"Command1"_s, u"Command2"_s});
        QCOMPARE(picture(s.page(), kClasses), u"gwww wwgw wgww wwwg"_s);
        QCOMPARE(picture(s.page(), kStructure), u"wwwg gwww wwgw wgww"_s);
        for (int k = 0; k < 5; ++k)
            s.type(34 + k, kGroups[k]);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(33, 38), u"GGGGGG"_s);
    }

    // Nothing answered: the grids lock unpainted; only the worked example is green.
    void emptySheet()
    {
        Sheet s(kSheet);
        QCOMPARE(s.caption(u"Text33"_s), u"трактор або комбайн"_s);
        QCOMPARE(s.colour(33), page::kRight);
        s.pressAll({u"Command1"_s, u"Command2"_s});
        QCOMPARE(picture(s.page(), kClasses), u"wwww wwww wwww wwww"_s);
        QCOMPARE(picture(s.page(), kStructure), u"wwww wwww wwww wwww"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(33, 38), u"GRRRRR"_s);
    }

    // The worked example is judged like any box: changed it turns red, restored green again.
    void workedExample()
    {
        Sheet s(kSheet);
        s.run(u"33=_"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.colour(33), page::kWrong);
        s.run(u"33:<"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.colour(33), page::kRight);
        s.run(u"33~"_s);
        QCOMPARE(s.checked(u"Text33"_s, u"Трактор або комбайн"_s, u"Command6"_s), page::kWrong);
        QCOMPARE(s.checked(u"Text38"_s, u"То дощ, то мокрий сніг"_s, u"Command6"_s), page::kWrong);
    }

    void markedOnly()
    {
        Sheet s(kSheet);
        s.run(u"17:+ 18:+ 21=_+ 22=++"_s);
        s.press(u"Command2"_s);
        QCOMPARE(picture(s.page(), kStructure), u"rrww wwww wwww wwww"_s);
        QCOMPARE(picture(s.page(), kClasses), u"WWWW WWWW WWWW WWWW"_s);
    }
};

QTEST_MAIN(Wariant4Spolychnuk)
#include "test_wariant4_spolychnuk.moc"
