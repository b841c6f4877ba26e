// Particle practice sheet "Варіант 2": reached through its menu, every key right and the empty
// sheet; item 2's rows out of Index order, locked sets, the row lock-out grid and the count judged
// on every edit.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant2_chastka"_s;
const std::vector<std::vector<int>> kShades = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};

} // namespace

class Wariant2Chastka : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Chastka"_s, u"Label4"_s, u"Label2"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QVERIFY(s.allRight({option(1, 2), option(2, 1), option(3, 1), option(4, 2), option(5, 2), option(6, 2)},
                           {u"p13"_s, u"p22"_s, u"p32"_s, u"p43"_s, u"p53"_s, u"p63"_s}));
        for (int k = 1; k <= 12; ++k)
            s.press(u"Check%1"_s.arg(k));
        for (const QString& l : {u"p72"_s, u"p74"_s, u"p75"_s, u"p81"_s, u"p83"_s, u"p86"_s})
            QVERIFY(s.shown(l) && exercise::saysRight(s[l]));
        s.mark({2, 5, 12, 15});
        s.press(u"Command4"_s);
        QCOMPARE(picture(s.page(), kShades), u"wGww Gwww wwwG wwGw"_s);
        s.type(u"Text17"_s, u"13"_s);
        QVERIFY(s.shown(u"p101"_s) && !s.shown(u"n101"_s));
    }

    void emptySheet()
    {
        Sheet s(kSheet);
        QVERIFY(!s.shown(u"p101"_s) && !s.shown(u"n101"_s));
        s.press(u"Command4"_s);
        QCOMPARE(picture(s.page(), kShades), u"WRWW RWWW WWWR WWRW"_s);
    }

    // Item 2 shows Index 3 third and Index 2 lowest; the key, Index 1, is second.
    void itemTwoOrder()
    {
        Sheet s(kSheet);
        QVERIFY(s[option(2, 1)]->y() < s[option(2, 3)]->y());
        QVERIFY(s[option(2, 3)]->y() < s[option(2, 2)]->y());
        s.press(option(2, 3));
        QVERIFY(s.shown(u"n24"_s));
        for (int i : {0, 1, 2})
            QVERIFY(!s.enabled(option(2, i)));
        s.press(option(1, 2));
        QVERIFY(!static_cast<QAbstractButton*>(s[option(2, 3)])->isChecked());
        QVERIFY(s.shown(u"n24"_s) && s.shown(u"p13"_s));
    }

    // Row lock-out and the strict check; a lost row's key cell turns red.
    void shadesGrid()
    {
        Sheet s(kSheet);
        s.run(u"7:+ 1=_+ 9:+<"_s);
        QCOMPARE(picture(s.page(), kShades), u"WWWW wwWw Wwww WWWW"_s);
        s.press(u"Command4"_s);
        QCOMPARE(picture(s.page(), kShades), u"WRWW rwRw Wwwr WWRW"_s);
    }

    // The count follows every edit, compared exactly as text.
    void countOnEveryEdit_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("right");
        QTest::newRow("one digit") << u"17:1"_s << false;
        QTest::newRow("both digits") << u"17:13"_s << true;
        QTest::newRow("second digit deleted") << u"17:13<"_s << false;
        QTest::newRow("blank before") << u"17=_13"_s << false;
        QTest::newRow("blank after") << u"17:13 17=_"_s << false;
        QTest::newRow("leading nought") << u"17:013"_s << false;
        QTest::newRow("in words") << u"17:тринадцять"_s << false;
        QTest::newRow("emptied") << u"17:13 17~"_s << false;
    }
    void countOnEveryEdit()
    {
        QFETCH(QString, steps);
        QFETCH(bool, right);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(s.shown(u"p101"_s), right);
        QCOMPARE(s.shown(u"n101"_s), !right);
    }
};

QTEST_MAIN(Wariant2Chastka)
#include "test_wariant2_chastka.moc"
