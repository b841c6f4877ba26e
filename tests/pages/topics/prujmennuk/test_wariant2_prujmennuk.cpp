// Preposition practice sheet 2, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps, the row of item 10 with two key cells among them.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prujmennuk"_s, u"Label4"_s, u"Label4"_s) {}
};

const std::vector<std::vector<int>> kStructure = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const std::vector<std::vector<int>> kOrigin = {{17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}};
const QStringList kWords = {u"Label9"_s,  u"Label11"_s, u"Label12"_s, u"Label14"_s, u"Label15"_s,
                            u"Label16"_s, u"Label17"_s, u"Label19"_s, u"Label20"_s, u"Label21"_s,
                            u"Label22"_s, u"Label24"_s, u"Label25"_s};


} // namespace

class Wariant2Prujmennuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant2_prujmennuk"_s);
        QCOMPARE(s.page()->windowTitle(), u"Електронний посібник. Зорелинка "_s);
        QVERIFY(s.allRight({u"Option1(2)"_s, u"Option2(0)"_s, u"Option3(1)"_s, u"Option4(2)"_s, u"Option5(1)"_s,
                            u"Option6(3)"_s},
                           {u"p13"_s, u"p21"_s, u"p32"_s, u"p43"_s, u"p52"_s, u"p64"_s}));
        s.pressAll({u"Check1"_s, u"Check2"_s, u"Check6"_s, u"Check8"_s, u"Check10"_s});
        for (const QString& l : {u"p71"_s, u"p72"_s, u"p76"_s, u"p82"_s, u"p84"_s})
            QVERIFY2(s.shown(l) && exercise::saysRight(s[l]), qPrintable(l));
        for (const QString& w : kWords) {
            s.press(u"Label7"_s);
            s.press(w);
            QVERIFY2(s.verdict(u"p91"_s, u"n91"_s) == u"p"_s, qPrintable(w));
        }
        s.mark({2, 5, 7, 12, 15});
        QCOMPARE(testing::picture(s.page(), kStructure), u"wGww GwGw wwwG wwGw"_s);
        s.mark({17, 23, 26, 32});
        QCOMPARE(testing::picture(s.page(), kOrigin), u"Gwww wwGw wGww wwwG"_s);
        s.type(33, u"6"_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.verdict(u"p121"_s, u"n121"_s), u"p"_s);
    }

    void theEmptySheet()
    {
        Sheet s;
        s.press(u"Command3"_s);
        QCOMPARE(s.verdict(u"p121"_s, u"n121"_s), u"n"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"-"_s);
        QCOMPARE(testing::picture(s.page(), kStructure), u"WWWW WWWW WWWW WWWW"_s);
        QCOMPARE(testing::picture(s.page(), kOrigin), u"WWWW WWWW WWWW WWWW"_s);
    }

    // Item 10's second row holds two key cells and takes two entries; every other row takes one.
    // Any edit is an entry, an emptied box too; a mark is painted at once and stays painted.
    void item10_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("both key cells of row 2") << u"5:+ 7:+"_s << u"WWWW GwGw WWWW WWWW"_s;
        QTest::newRow("one mark in row 2 leaves it open") << u"5:+"_s << u"WWWW GWWW WWWW WWWW"_s;
        QTest::newRow("a wrong entry and a right one") << u"6:x 7:+"_s << u"WWWW wWGw WWWW WWWW"_s;
        QTest::newRow("an emptied box is an entry") << u"8:x< 5:+"_s << u"WWWW GwwW WWWW WWWW"_s;
        QTest::newRow("one box edited twice") << u"6:x< 6:+"_s << u"WWWW WRWW WWWW WWWW"_s;
        QTest::newRow("a row of one entry") << u"1:x"_s << u"Wwww WWWW WWWW WWWW"_s;
        QTest::newRow("a mark beside the key") << u"1:+"_s << u"Rwww WWWW WWWW WWWW"_s;
        QTest::newRow("a deleted mark keeps its colour") << u"12:+<"_s << u"WWWW WWWW wwwG WWWW"_s;
        QTest::newRow("rows lock on their own") << u"15:+ 3:x"_s << u"wwWw WWWW WWWW wwGw"_s;
    }
    void item10()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        Sheet s;
        s.run(steps);
        QCOMPARE(testing::picture(s.page(), kStructure), after);
    }

    // Item 11 keeps one entry in every row.
    void item11()
    {
        Sheet s;
        s.run(u"21:+ 26:x"_s);
        QCOMPARE(testing::picture(s.page(), kOrigin), u"WWWW Rwww wWww WWWW"_s);
    }

    void aChoiceLocksItsSet()
    {
        Sheet s;
        s.press(u"Option2(1)"_s);
        QCOMPARE(s.verdict(u"p21"_s, u"n22"_s), u"n"_s);
        QVERIFY(!s.enabled(testing::option(2, 0)));
    }

    void aStatementUntickedKeepsItsVerdict()
    {
        Sheet s;
        s.pressAll({u"Check3"_s, u"Check3"_s});
        QVERIFY(!static_cast<QAbstractButton*>(s[u"Check3"_s])->isChecked());
        QVERIFY(s.shown(u"n73"_s));
    }

    // Item 9: the last click decides.
    void item9()
    {
        Sheet s;
        s.press(u"Label25"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"p"_s);
        s.press(u"Label7"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"n"_s);
        s.press(u"Label9"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"p"_s);
    }
};

QTEST_MAIN(Wariant2Prujmennuk)
#include "test_wariant2_prujmennuk.moc"
