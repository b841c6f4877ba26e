// Practice sheet 3: option sets with lock-out, check boxes on numerals, the grid of pronouns and
// their roles, and the patronymics with their worked examples and answer reveal.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Wariant3_Testu_Chastunu_mowu"_s) {}
};

} // namespace

class Wariant3 : public QObject {
    Q_OBJECT
private slots:
    void theKeyedOptionOfEachSetSaysRight()
    {
        Sheet s;
        QVERIFY(s.allRight({u"Option1(2)"_s, u"Option2(1)"_s, u"Option3(2)"_s, u"Option4(3)"_s, u"Option5(2)"_s,
                            u"Option6(3)"_s},
                           {u"p13"_s, u"p22"_s, u"p33"_s, u"p44"_s, u"p53"_s, u"p64"_s}));
        for (const QString& o : {u"Option1(0)"_s, u"Option1(1)"_s, u"Option1(3)"_s})
            QVERIFY(!s.enabled(o));
    }

    void aCheckBoxKeepsItsVerdict()
    {
        Sheet s;
        s.press(u"Check4"_s);
        QVERIFY(s.shown(u"n74"_s));
        QCOMPARE(s.caption(u"n74"_s), u"неправильно"_s);
        s.press(u"Check4"_s);
        QVERIFY(s.shown(u"n74"_s));
        QVERIFY(!s.shown(u"p71"_s));
    }

    void aMarkLocksTheRestOfItsRow_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<std::uint32_t>("colour");
        QTest::addColumn<QList<int>>("locked");
        QTest::newRow("wrong mark in row В") << 13 << page::kWrong << QList<int>{11, 12, 14, 15};
        QTest::newRow("wrong mark in row Б") << 10 << page::kWrong << QList<int>{6, 7, 8, 9};
        QTest::newRow("key cell of row Б") << 6 << page::kRight << QList<int>{7, 8, 9, 10};
        QTest::newRow("key cell of row А") << 3 << page::kRight << QList<int>{1, 2, 4, 5};
    }
    void aMarkLocksTheRestOfItsRow()
    {
        QFETCH(int, box);
        QFETCH(std::uint32_t, colour);
        QFETCH(QList<int>, locked);
        Sheet s;
        s.type(u"Text%1"_s.arg(box), u"+"_s);
        QCOMPARE(s.colour(u"Text%1"_s.arg(box)), colour);
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(s.enabled(u"Text%1"_s.arg(n)), !locked.contains(n));
    }

    void anEmptyCheckPaintsEveryAnswerRed()
    {
        Sheet s;
        QVERIFY(!s.shown(u"Command5"_s));
        s.press(u"Command4"_s);
        for (int n = 23; n <= 36; ++n)
            QCOMPARE(s.colour(u"Text%1"_s.arg(n)), page::kWrong);
        QCOMPARE(s.colour(u"Text21"_s), page::kRight);
        QCOMPARE(s.colour(u"Text22"_s), page::kRight);
        QVERIFY(s.shown(u"Command5"_s));
        QVERIFY(!s.shown(u"Label42"_s));
    }

    // The pairs the reveal shows, after the worked example, typed into the boxes, are all right;
    // the worked examples stay green whatever they hold.
    void theRevealedPatronymicsAreTheKeys()
    {
        Sheet s;
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        QVERIFY(s.shown(u"Label42"_s));
        QString text = s.caption(u"Label42"_s);
        text.chop(1);  // the closing full stop
        const QStringList pairs = text.split(u"; "_s);
        QCOMPARE(pairs.size(), 8);
        for (int i = 1; i < 8; ++i) {
            const QStringList two = pairs[i].split(u", "_s);
            s.type(u"Text%1"_s.arg(21 + 2 * i), two[0]);
            s.type(u"Text%1"_s.arg(22 + 2 * i), two[1]);
        }
        testing::backspace(s[u"Text21"_s], 3);
        s.press(u"Command4"_s);
        for (int n = 23; n <= 36; ++n)
            QVERIFY2(s.colour(u"Text%1"_s.arg(n)) == page::kRight, qPrintable(QString::number(n)));
        QCOMPARE(s.colour(u"Text21"_s), page::kRight);
    }

    void theMasculineOfIllia_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("Ілліч") << u"Ілліч"_s << true;
        QTest::newRow("small first letter") << u"ілліч"_s << false;
        QTest::newRow("trailing blank") << u"Ілліч "_s << false;
        QTest::newRow("in -ович") << u"Іллійович"_s << false;
    }
    void theMasculineOfIllia()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(Sheet().checked(u"Text34"_s, typed, u"Command4"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant3)
#include "test_chastunu_mowu_wariant3.moc"
