// Practice sheet 1: free option sets and four fill-in items, driven as the pupil does.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Wariant1_Testu_chastunu_mowu"_s) {}
};

} // namespace

class Wariant1 : public QObject {
    Q_OBJECT
private slots:
    void aFreeSetFollowsTheLatestChoice()
    {
        Sheet s;
        s.press(u"Option1(0)"_s);
        QVERIFY(s[u"n31"_s]->isVisible());
        s.press(u"Option1(1)"_s);
        QVERIFY(!s[u"n31"_s]->isVisible());
        QVERIFY(s[u"p32"_s]->isVisible());
        QVERIFY(exercise::saysRight(s[u"p32"_s]));
        s.press(u"Option6(2)"_s);  // another set clears the mark, not the verdict
        QVERIFY(!qobject_cast<QAbstractButton*>(s[u"Option1(1)"_s])->isChecked());
        QVERIFY(s[u"p32"_s]->isVisible());
        for (int i = 0; i < 4; ++i)
            QVERIFY(s[u"Option1(%1)"_s.arg(i)]->isEnabled());
    }

    void theKeyedOptionOfEachSetSaysRight()
    {
        Sheet s;
        QVERIFY(s.allRight({u"Option3(0)"_s, u"Option2(0)"_s, u"Option1(1)"_s, u"Option4(1)"_s, u"Option5(1)"_s,
                            u"Option6(2)"_s},
                           {u"p11"_s, u"p21"_s, u"p32"_s, u"p42"_s, u"p52"_s, u"p63"_s}));
    }

    // One answer typed and its item checked: letter case, blanks, the comma and the doubled letter
    // all count.
    void answersAreJudgedExactly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QString initials = u"Command4"_s, ne = u"Command5"_s, gaps = u"Command8"_s;
        QTest::newRow("small к for К") << initials << u"Text4"_s << u"к"_s << false;
        QTest::newRow("К") << initials << u"Text4"_s << u"К"_s << true;
        QTest::newRow("capital О for о") << initials << u"Text27"_s << u"О"_s << false;
        QTest::newRow("о") << initials << u"Text27"_s << u"о"_s << true;
        QTest::newRow("letter and blank") << initials << u"Text18"_s << u"с "_s << false;
        QTest::newRow("blank and letter") << initials << u"Text18"_s << u" с"_s << false;
        QTest::newRow("two letters") << initials << u"Text22"_s << u"Хм"_s << false;
        QTest::newRow("не together") << ne << u"Text30"_s << u"неволя"_s << true;
        QTest::newRow("не apart") << ne << u"Text30"_s << u"не воля"_s << false;
        QTest::newRow("не, trailing blank") << ne << u"Text30"_s << u"неволя "_s << false;
        QTest::newRow("comma and single blanks") << ne << u"Text31"_s << u"не щастя, а біда"_s << true;
        QTest::newRow("no comma") << ne << u"Text31"_s << u"не щастя а біда"_s << false;
        QTest::newRow("phrase apart") << ne << u"Text36"_s << u"я вік не ангелом прожив"_s << true;
        QTest::newRow("нн where н") << gaps << u"Text50"_s << u"нн"_s << false;
        QTest::newRow("н") << gaps << u"Text50"_s << u"н"_s << true;
        QTest::newRow("н where нн") << gaps << u"Text49"_s << u"н"_s << false;
        QTest::newRow("нн") << gaps << u"Text57"_s << u"нн"_s << true;
        QTest::newRow("Latin h") << gaps << u"Text53"_s << u"h"_s << false;
    }
    void answersAreJudgedExactly()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(Sheet().checked(box, typed, button), right ? page::kRight : page::kWrong);
    }

    void everyInitialRight()
    {
        Sheet s;
        const QStringList boxes = {u"Text4"_s, u"Text6"_s, u"Text8"_s, u"Text10"_s, u"Text12"_s, u"Text14"_s,
                                   u"Text15"_s, u"Text16"_s, u"Text18"_s, u"Text19"_s, u"Text20"_s, u"Text22"_s,
                                   u"Text24"_s, u"Text25"_s, u"Text27"_s, u"Text28"_s, u"Text29"_s};
        const QString keys = u"КоВЛлООНсЧШХабоНЗ"_s;
        for (int i = 0; i < boxes.size(); ++i)
            s.type(boxes[i], keys.mid(i, 1));
        s.type(u"Text3"_s, u"Київ"_s);  // the word boxes are not judged
        s.type(u"Text1"_s, u"так"_s);   // nor the legend
        s.press(u"Command4"_s);
        for (const QString& b : boxes)
            QVERIFY2(s.colour(b) == page::kRight, qPrintable(b));
        QCOMPARE(s.colour(u"Text3"_s), testing::kWhite);
        QCOMPARE(s.colour(u"Text1"_s), page::kWrong);
        QCOMPARE(s.colour(u"Text2"_s), page::kRight);
        QCOMPARE(s.colour(u"Text30"_s), testing::kWhite);  // another item's box
    }

    // The answers the reveal shows, typed into the boxes, are all right.
    void theRevealedVocativesAreTheKeys()
    {
        Sheet s;
        QVERIFY(!s[u"Command7"_s]->isVisible());
        s.press(u"Command6"_s);
        QVERIFY(s[u"Command7"_s]->isVisible());
        QVERIFY(!s[u"Label41"_s]->isVisible());
        s.press(u"Command7"_s);
        QVERIFY(s[u"Label41"_s]->isVisible());
        const QStringList answers = page::captionOf(s[u"Label41"_s]).split(u'\n');
        QCOMPARE(answers.size(), 12);
        for (int i = 0; i < 12; ++i) {
            const QString box = u"Text%1"_s.arg(37 + i);
            QCOMPARE(s.colour(box), page::kWrong);
            s.type(box, answers[i]);
        }
        s.press(u"Command6"_s);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(s.colour(u"Text%1"_s.arg(37 + i)), page::kRight);
    }

};

QTEST_MAIN(Wariant1)
#include "test_chastunu_mowu_wariant1.moc"
