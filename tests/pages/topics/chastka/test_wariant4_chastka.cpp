// Particle practice sheet "Варіант 3": reached through its menu, every key right and the empty
// sheet; item 3 keyed to its hyphenated row, the edit lock with the instant check, the either-case
// synonyms and the particles judged exactly.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant4_chastka"_s;
const std::vector<std::vector<int>> kRules = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
const QStringList kSynonyms = {u"несміливий"_s, u"недовгий"_s,   u"неповороткий"_s,
                               u"негустий"_s,   u"неговіркий"_s, u"невеселий"_s};
const QStringList kParticles = {u"абиякий"_s,  u"чимдалі"_s,       u"немовби"_s,  u"хтозна-де"_s,
                                u"скажи-бо"_s, u"будь на якому"_s, u"все-таки"_s, u"все ж таки"_s,
                                u"казна-який"_s, u"немовбито"_s};

} // namespace

class Wariant4Chastka : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Chastka"_s, u"Label4"_s, u"Label4"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QCOMPARE(s.page()->windowTitle(), u"Електронний посібник. Зорелинка "_s);
        QVERIFY(s.allRight({option(1, 0), option(2, 2), option(3, 3), option(4, 3), option(5, 0), option(6, 0)},
                           {u"p11"_s, u"p23"_s, u"p34"_s, u"p44"_s, u"p51"_s, u"p61"_s}));
        s.mark({2, 6, 7});
        QCOMPARE(picture(s.page(), kRules), u"wGw wwG Gww"_s);
        for (int k = 0; k < 6; ++k)
            s.type(10 + k, kSynonyms[k]);
        for (int k = 0; k < 10; ++k)
            s.type(16 + k, kParticles[k]);
        s.pressAll({u"Command4"_s, u"Command5"_s});
        QCOMPARE(s.states(10, 25), u"GGGGGGGGGGGGGGGG"_s);
    }

    void emptySheet()
    {
        Sheet s(kSheet);
        s.pressAll({u"Command4"_s, u"Command5"_s});
        QCOMPARE(s.states(10, 25), u"RRRRRRRRRRRRRRRR"_s);
        QCOMPARE(picture(s.page(), kRules), u"WWW WWW WWW"_s);
    }

    // Item 3 shows Index 3 above Index 2; the hyphenated row, Index 3, is the right one.
    void itemThreeKey()
    {
        Sheet s(kSheet);
        QVERIFY(s[option(3, 3)]->y() < s[option(3, 2)]->y());
        QVERIFY(s[option(3, 1)]->y() < s[option(3, 3)]->y());
        s.press(option(3, 2));
        QVERIFY(s.shown(u"n33"_s) && !exercise::saysRight(s[u"n33"_s]));
        for (int i : {0, 1, 3})
            QVERIFY(!s.enabled(option(3, i)));
    }

    // Any first edit locks the rest of its row; only an exact "+" paints, and nothing unpaints.
    void editLockWithInstantCheck_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("rules");
        QTest::newRow("a letter locks") << u"1:а"_s << u"Www WWW WWW"_s;
        QTest::newRow("a blank locks") << u"5=_"_s << u"WWW wWw WWW"_s;
        QTest::newRow("key cell green") << u"2:+"_s << u"wGw WWW WWW"_s;
        QTest::newRow("stray mark red, stays") << u"1:+<"_s << u"Rww WWW WWW"_s;
        QTest::newRow("two plus signs") << u"6=++"_s << u"WWW wwW WWW"_s;
        QTest::newRow("locked row's key unreachable") << u"8:+ 7:+"_s << u"WWW WWW wRw"_s;
        QTest::newRow("rows lock apart") << u"3:+ 6:+ 7:+"_s << u"wwR wwG Gww"_s;
    }
    void editLockWithInstantCheck()
    {
        QFETCH(QString, steps);
        QFETCH(QString, rules);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(picture(s.page(), kRules), rules);
    }

    void answers_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("capital first letter") << 15 << u"Невеселий"_s << true;
        QTest::newRow("small letters") << 15 << u"невеселий"_s << true;
        QTest::newRow("capitals") << 15 << u"НЕВЕСЕЛИЙ"_s << false;
        QTest::newRow("trailing blank") << 15 << u"невеселий "_s << false;
        QTest::newRow("hyphen") << 22 << u"все-таки"_s << true;
        QTest::newRow("blank for the hyphen") << 22 << u"все таки"_s << false;
        QTest::newRow("apart") << 23 << u"все ж таки"_s << true;
        QTest::newRow("hyphens for the blanks") << 23 << u"все-ж-таки"_s << false;
        QTest::newRow("another dash") << 19 << u"хтозна–де"_s << false;
        QTest::newRow("particle capitalised") << 19 << u"Хтозна-де"_s << false;
    }
    void answers()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s(kSheet);
        const QString button = box <= 15 ? u"Command4"_s : u"Command5"_s;
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, button), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant4Chastka)
#include "test_wariant4_chastka.moc"
