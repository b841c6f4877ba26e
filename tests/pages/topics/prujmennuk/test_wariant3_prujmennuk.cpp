// Preposition practice sheet 3, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prujmennuk"_s, u"Label4"_s, u"Label3"_s) {}
};

const std::vector<std::vector<int>> kCases = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const std::vector<std::vector<int>> kKinds = {{17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}};


} // namespace

class Wariant3Prujmennuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant3_prujmennuk"_s);
        QCOMPARE(s.page()->windowTitle(), u"Електронний посібник. Зорелинка "_s);
        QVERIFY(s.allRight({u"Option1(3)"_s, u"Option2(0)"_s, u"Option3(0)"_s, u"Option4(2)"_s, u"Option5(0)"_s,
                            u"Option6(2)"_s},
                           {u"p14"_s, u"p21"_s, u"p31"_s, u"p43"_s, u"p51"_s, u"p63"_s}));
        s.pressAll({u"Check1"_s, u"Check2"_s, u"Check4"_s, u"Check5"_s, u"Check6"_s, u"Check7"_s});
        for (const QString& l : {u"p71"_s, u"p72"_s, u"p74"_s, u"p81"_s, u"p82"_s, u"p83"_s})
            QVERIFY2(s.shown(l) && exercise::saysRight(s[l]), qPrintable(l));
        s.mark({2, 7, 9, 16});
        QCOMPARE(testing::picture(s.page(), kCases), u"wGww wwGw Gwww wwwG"_s);
        s.mark({19, 21, 28, 30});
        QCOMPARE(testing::picture(s.page(), kKinds), u"wwGw Gwww wwwG wGww"_s);
        s.type(33, u"8"_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"p"_s);
    }

    void theEmptySheet()
    {
        Sheet s;
        s.press(u"Command3"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"n"_s);
        QCOMPARE(testing::picture(s.page(), kCases), u"WWWW WWWW WWWW WWWW"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"WWWW WWWW WWWW WWWW"_s);
    }

    // Item 5's rows hold Index 0, 2, 1 and 3, its labels keep the Index order: the second row's
    // "неправильно" shows in the third row and the third row's in the second.
    void item5Labels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("beside");  // the option standing level with the label
        QTest::newRow("second row") << 2 << u"n53"_s << u"Option5(1)"_s;
        QTest::newRow("third row") << 1 << u"n52"_s << u"Option5(2)"_s;
        QTest::newRow("the key") << 0 << u"p51"_s << u"Option5(0)"_s;
    }
    void item5Labels()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QString, beside);
        Sheet s;
        s.press(testing::option(5, index));
        QVERIFY(s.shown(label));
        QCOMPARE(s[label]->y(), s[beside]->y());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s.enabled(testing::option(5, i)), i == index);
    }

    void aStatementUntickedKeepsItsVerdict()
    {
        Sheet s;
        s.pressAll({u"Check3"_s, u"Check1"_s, u"Check1"_s});
        QVERIFY(!static_cast<QAbstractButton*>(s[u"Check1"_s])->isChecked());
        QVERIFY(s.shown(u"p71"_s));
        QVERIFY(s.shown(u"n73"_s));
    }

    // The grids: an edit locks the rest of its row only; a mark is painted at once and keeps its colour.
    void grids_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("cases");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("a mark beside the key") << u"5:+"_s << u"WWWW Rwww WWWW WWWW"_s << u"WWWW WWWW WWWW WWWW"_s;
        QTest::newRow("a key cell marked and emptied") << u"16:+<"_s << u"WWWW WWWW WWWW wwwG"_s
                                                        << u"WWWW WWWW WWWW WWWW"_s;
        QTest::newRow("a letter paints nothing") << u"18:x"_s << u"WWWW WWWW WWWW WWWW"_s << u"wWww WWWW WWWW WWWW"_s;
        QTest::newRow("row 2 takes one entry here") << u"21:+ 22:+"_s << u"WWWW WWWW WWWW WWWW"_s
                                                    << u"WWWW Gwww WWWW WWWW"_s;
    }
    void grids()
    {
        QFETCH(QString, steps);
        QFETCH(QString, cases);
        QFETCH(QString, kinds);
        Sheet s;
        s.run(steps);
        QCOMPARE(testing::picture(s.page(), kCases), cases);
        QCOMPARE(testing::picture(s.page(), kKinds), kinds);
    }
};

QTEST_MAIN(Wariant3Prujmennuk)
#include "test_wariant3_prujmennuk.moc"
