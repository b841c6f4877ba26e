// Adverb practice sheet 3, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prusliwnuk"_s, u"Label7"_s, u"Label4"_s) {}
};

// Item 9's keys, Text3 to Text14.
const QStringList kKeys = {u"вбік"_s,  u"в бік"_s,   u"зранку"_s,    u"з ранку"_s,    u"докупи"_s, u"до купи"_s,
                           u"вгору"_s, u"в гору"_s,  u"назустріч"_s, u"на зустріч"_s, u"догори"_s, u"до гори"_s};
const QStringList kWords = {u"Label31"_s, u"Label43"_s, u"Label44"_s, u"Label45"_s, u"Label46"_s};

QStringList lines()
{
    QStringList out{u"Label30"_s};
    for (int n = 32; n <= 42; ++n)
        out << u"Label%1"_s.arg(n);
    return out;
}


} // namespace

class Wariant3Prusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant3_prusliwnuk"_s);
        QVERIFY(s.allRight({u"Option1(2)"_s, u"Option2(0)"_s, u"Option3(1)"_s, u"Option4(2)"_s, u"Option5(3)"_s,
                            u"Option6(1)"_s},
                           {u"p13"_s, u"p21"_s, u"p32"_s, u"p43"_s, u"p54"_s, u"p62"_s}));
        s.pressAll({u"Check2"_s, u"Check4"_s, u"Check5"_s, u"Check9"_s, u"Check10"_s, u"Check12"_s});
        for (const QString& l : {u"p72"_s, u"p74"_s, u"p75"_s, u"p83"_s, u"p84"_s, u"p86"_s})
            QVERIFY2(s.shown(l) && exercise::saysRight(s[l]), qPrintable(l));
        for (int k = 0; k < 12; ++k)
            s.type(3 + k, kKeys[k]);
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 14), u"GGGGGGGGGGGGGG"_s);
        s.type(15, u"5"_s);
        s.press(u"Command5"_s);
        QCOMPARE(s.verdict(u"p101"_s, u"n101"_s), u"p"_s);
        QCOMPARE(s.caption(u"p101"_s), u"Твори добро щоднини, бо ти - людина!"_s);
        for (const QString& w : kWords) {
            s.press(u"Label30"_s);
            s.press(w);
            QVERIFY2(s.verdict(u"p111"_s, u"n111"_s) == u"p"_s, qPrintable(w));
        }
    }

    void theEmptySheet()
    {
        Sheet s;
        s.pressAll({u"Command4"_s, u"Command5"_s});
        QCOMPARE(s.states(1, 14), u"GGRRRRRRRRRRRR"_s);  // the worked examples are never judged
        QCOMPARE(s.verdict(u"p101"_s, u"n101"_s), u"n"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"-"_s);
    }

    // A first choice is final: the key can no longer be chosen, and a second click changes nothing.
    void aFirstChoiceIsFinal()
    {
        Sheet s;
        s.press(u"Option1(0)"_s);
        QCOMPARE(s.verdict(u"p13"_s, u"n11"_s), u"n"_s);
        for (int i = 1; i < 4; ++i)
            QVERIFY(!s.enabled(testing::option(1, i)));
        s.press(u"Option1(0)"_s);
        QCOMPARE(s.verdict(u"p13"_s, u"n11"_s), u"n"_s);
    }

    void aStatementUntickedKeepsItsVerdict()
    {
        Sheet s;
        s.pressAll({u"Check3"_s, u"Check3"_s});
        QVERIFY(!static_cast<QAbstractButton*>(s[u"Check3"_s])->isChecked());
        QVERIFY(s.shown(u"n73"_s));
    }

    // Item 9: each word of a pair has its own form; case and blanks count.
    void item9_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("together where together") << 3 << u"вбік"_s << true;
        QTest::newRow("apart where together") << 3 << u"в бік"_s << false;
        QTest::newRow("apart where apart") << 4 << u"в бік"_s << true;
        QTest::newRow("together where apart") << 4 << u"вбік"_s << false;
        QTest::newRow("a capital first letter") << 3 << u"Вбік"_s << false;
        QTest::newRow("a double blank") << 12 << u"на  зустріч"_s << false;
        QTest::newRow("the prompt copied") << 13 << u"до/гори"_s << false;
    }
    void item9()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Sheet s;
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), typed, u"Command4"_s), right ? page::kRight : page::kWrong);
    }

    // A worked example overwritten stays green: it is never judged.
    void theWorkedExamplesAreNotJudged()
    {
        Sheet s;
        QCOMPARE(s.box(1)->text(), u"вдень"_s);
        QCOMPARE(s.box(2)->text(), u"в день"_s);
        s.type(1, u"!"_s);
        s.press(u"Command4"_s);
        QCOMPARE(s.colour(1), page::kRight);
    }
    // Item 11: every line is a wrong answer where no word label lies; the title is no answer.
    void item11LastClickDecides()
    {
        Sheet s;
        s.press(u"Label28"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"-"_s);
        for (const QString& l : lines()) {
            s.press(u"Label45"_s);
            s.press(l);
            QVERIFY2(s.verdict(u"p111"_s, u"n111"_s) == u"n"_s, qPrintable(l));
        }
        s.press(u"Label28"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"n"_s);
    }
};

QTEST_MAIN(Wariant3Prusliwnuk)
#include "test_wariant3_prusliwnuk.moc"
