// Preposition practice sheet 1, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prujmennuk"_s, u"Label4"_s, u"Label5"_s) {}
};

std::vector<std::vector<int>> rows(int first, int count)
{
    std::vector<std::vector<int>> out(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 7; ++c)
            out[std::size_t(r)].push_back(first + 7 * r + c);
    return out;
}

const QStringList kKeys = {u"з-поза хат"_s,    u"із-за лісу"_s,   u"назустріч бурі"_s, u"посеред жит"_s,
                           u"з-перед носа"_s, u"попід вікнами"_s, u"задля нас"_s};


} // namespace

class Wariant1Prujmennuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant1_prujmennuk"_s);
        QVERIFY(s.allRight({u"Option1(1)"_s, u"Option2(2)"_s, u"Option3(2)"_s, u"Option4(2)"_s, u"Option5(3)"_s,
                            u"Option6(0)"_s},
                           {u"p12"_s, u"p23"_s, u"p33"_s, u"p43"_s, u"p54"_s, u"p61"_s}));
        s.pressAll({u"Check2"_s, u"Check3"_s, u"Check7"_s, u"Check9"_s, u"Check10"_s});
        for (const QString& l : {u"p72"_s, u"p73"_s, u"p81"_s, u"p83"_s, u"p84"_s})
            QVERIFY2(s.shown(l) && exercise::saysRight(s[l]), qPrintable(l));
        s.type(8, u"8"_s);
        s.press(u"Command7"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"p"_s);
        s.mark({10, 14, 18, 19, 23});
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), rows(9, 4)), u"wgwwwgw wwggwww gwwwwww wwwwwww"_s);
        s.mark({39, 44, 45, 49, 54});
        s.press(u"Command6"_s);
        QCOMPARE(testing::picture(s.page(), rows(37, 3)), u"wwgwwww ggwwwgw wwwgwww"_s);
        for (int k = 0; k < 7; ++k)
            s.type(59 + k, kKeys[k]);
        s.press(u"Command3"_s);
        QCOMPARE(s.states(58, 65), u"GGGGGGGG"_s);
    }

    void theEmptySheet()
    {
        Sheet s;
        s.pressAll({u"Command7"_s, u"Command5"_s, u"Command6"_s, u"Command3"_s});
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), u"n"_s);
        QCOMPARE(testing::picture(s.page(), rows(9, 4)), u"wwwwwww wwwwwww wwwwwww wwwwwww"_s);
        QCOMPARE(testing::picture(s.page(), rows(37, 3)), u"wwwwwww wwwwwww wwwwwww"_s);
        QCOMPARE(s.states(58, 65), u"GRRRRRRR"_s);  // the worked example is never judged
        // The highlighted words of item 7 are there from the start and never judged.
        QCOMPARE(s.box(2)->text(), u"Край"_s);
    }

    // A free set follows the latest choice.
    void aFreeSetFollowsTheChoice()
    {
        Sheet s;
        s.press(u"Option1(1)"_s);
        QCOMPARE(s.verdict(u"p12"_s, u"n14"_s), u"p"_s);
        s.press(u"Option1(3)"_s);
        QCOMPARE(s.verdict(u"p12"_s, u"n14"_s), u"n"_s);
        QVERIFY(s.enabled(testing::option(1, 1)));
    }

    void aStatementUntickedKeepsItsVerdict()
    {
        Sheet s;
        s.pressAll({u"Check2"_s, u"Check2"_s, u"Check8"_s});
        QVERIFY(!static_cast<QAbstractButton*>(s[u"Check2"_s])->isChecked());
        QVERIFY(s.shown(u"p72"_s));
        QVERIFY(s.shown(u"n82"_s));
    }

    void item9Count_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("8") << u"8"_s << u"p"_s;
        QTest::newRow("a blank before") << u" 8"_s << u"n"_s;
        QTest::newRow("a blank after") << u"8 "_s << u"n"_s;
        QTest::newRow("a leading zero") << u"08"_s << u"n"_s;
        QTest::newRow("the noun counted too") << u"9"_s << u"n"_s;
        QTest::newRow("empty") << QString() << u"n"_s;
    }
    void item9Count()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Sheet s;
        s.type(8, typed);
        s.press(u"Command7"_s);
        QCOMPARE(s.verdict(u"p91"_s, u"n91"_s), after);
    }

    // Item 10: a grid takes marks until its check, which paints only a plain mark; row Г has no key.
    void item10GridLocksAtItsCheck()
    {
        Sheet s;
        s.type(30, u"+"_s);   // row Г
        s.type(10, u"+ "_s);
        s.type(14, u"++"_s);
        s.mark({23});
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), rows(9, 4)), u"wwwwwww wwwwwww gwwwwww rwwwwww"_s);
        QCOMPARE(testing::picture(s.page(), rows(37, 3)), u"WWWWWWW WWWWWWW WWWWWWW"_s);  // the other grid is open
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), rows(9, 4)), u"wwwwwww wwwwwww gwwwwww rwwwwww"_s);
    }

    void item11_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("with a hyphen") << 59 << u"з-поза хат"_s << true;
        QTest::newRow("two blanks") << 59 << u"з-поза  хат"_s << false;
        QTest::newRow("a capital first letter") << 59 << u"З-поза хат"_s << false;
        QTest::newRow("together") << 65 << u"задля нас"_s << true;
        QTest::newRow("the prompt's two blanks") << 65 << u"задля  нас"_s << false;
        QTest::newRow("empty") << 65 << QString() << false;
    }
    void item11()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Sheet s;
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), typed, u"Command3"_s), right ? page::kRight : page::kWrong);
    }

    // Editing the worked example or a highlighted word changes no verdict.
    void theFilledBoxesAreNoAnswers()
    {
        Sheet s;
        s.type(58, u"!"_s);
        s.type(1, u"!"_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.colour(58), page::kRight);
        QVERIFY(!s.shown(u"n71"_s));
    }
};

QTEST_MAIN(Wariant1Prujmennuk)
#include "test_wariant1_prujmennuk.moc"
