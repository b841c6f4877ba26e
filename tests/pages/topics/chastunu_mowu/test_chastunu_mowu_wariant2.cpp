// Practice sheet 2: option sets with lock-out, verdict check boxes, the plus-mark grid of
// adjective categories and the compound adjectives.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Wariant2_Testu_chastunu_mowu"_s) {}
};

} // namespace

class Wariant2 : public QObject {
    Q_OBJECT
private slots:
    void aWrongChoiceIsFinal()
    {
        Sheet s;
        s.press(u"Option2(0)"_s);
        QVERIFY(s.shown(u"n21"_s));
        QVERIFY(s.enabled(u"Option2(0)"_s));
        for (const QString& o : {u"Option2(1)"_s, u"Option2(2)"_s, u"Option2(3)"_s})
            QVERIFY(!s.enabled(o));
        s.press(u"Option3(0)"_s);
        QVERIFY(!qobject_cast<QAbstractButton*>(s[u"Option2(0)"_s])->isChecked());
        QVERIFY(s.shown(u"n21"_s));
        QVERIFY(!s.enabled(u"Option2(3)"_s));
        QVERIFY(s.shown(u"p31"_s));
    }

    void theKeyedOptionOfEachSetSaysRight()
    {
        Sheet s;
        QVERIFY(s.allRight({u"Option1(0)"_s, u"Option2(3)"_s, u"Option3(0)"_s, u"Option4(3)"_s, u"Option5(1)"_s,
                            u"Option6(3)"_s},
                           {u"p11"_s, u"p24"_s, u"p31"_s, u"p44"_s, u"p52"_s, u"p64"_s}));
    }

    void untickingKeepsTheVerdict()
    {
        Sheet s;
        s.press(u"Check10"_s);
        s.press(u"Check10"_s);
        QVERIFY(!qobject_cast<QAbstractButton*>(s[u"Check10"_s])->isChecked());
        QVERIFY(s.shown(u"n84"_s));
        s.press(u"Check11"_s);
        s.press(u"Check11"_s);
        QVERIFY(s.shown(u"p85"_s));
        QVERIFY(!s.shown(u"p83"_s));
    }

    void theGridLocksEachRowAtItsFirstMark_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("wrong mark in row А") << u"1:+"_s << u"1"_s << QString() << u"2 3 4 5"_s;
        QTest::newRow("key cell of row А") << u"5:+"_s << QString() << u"5"_s << u"1 2 3 4"_s;
        QTest::newRow("a letter in a key cell") << u"9:x"_s << u"9"_s << QString() << QString();
        QTest::newRow("letter replaced by the mark") << u"9:x 9:< 9:+"_s << QString() << u"9"_s << u"6 7 8 10"_s;
        QTest::newRow("every row right") << u"5:+ 9:+ 13:+ 17:+"_s << QString() << u"5 9 13 17"_s
                                         << u"1 2 3 4 6 7 8 10 11 12 14 15 16 18 19 20"_s;
    }
    void theGridLocksEachRowAtItsFirstMark()
    {
        QFETCH(QString, steps);
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, disabled);
        Sheet s;
        s.run(steps);
        for (int n = 1; n <= 20; ++n) {
            const QString id = QString::number(n), box = u"Text"_s + id;
            const std::uint32_t want = red.split(u' ').contains(id)     ? page::kWrong
                                       : green.split(u' ').contains(id) ? page::kRight
                                                                        : testing::kWhite;
            QVERIFY2(s.colour(box) == want, qPrintable(box));
            QVERIFY2(s.enabled(box) != disabled.split(u' ').contains(id), qPrintable(box));
        }
    }

    void compoundAdjectives_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("written together") << u"Text24"_s << u"білосніжний"_s << true;
        QTest::newRow("with a hyphen") << u"Text24"_s << u"біло-сніжний"_s << false;
        QTest::newRow("capital first letter") << u"Text24"_s << u"Білосніжний"_s << false;
        QTest::newRow("trailing blank") << u"Text24"_s << u"білосніжний "_s << false;
        QTest::newRow("hyphen") << u"Text22"_s << u"кисло-солодкий"_s << true;
        QTest::newRow("blank for the hyphen") << u"Text22"_s << u"кисло солодкий"_s << false;
        QTest::newRow("repeated word") << u"Text28"_s << u"малий-малісінький"_s << true;
    }
    void compoundAdjectives()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Sheet s;
        QCOMPARE(s.checked(box, typed, u"Command4"_s), right ? page::kRight : page::kWrong);
        QCOMPARE(s.colour(u"Text21"_s), page::kWrong);
    }
};

QTEST_MAIN(Wariant2)
#include "test_chastunu_mowu_wariant2.moc"
