// Particle practice sheet "Варіант 1": reached through its menu, every key right and the empty
// sheet; free sets, row lock-out with the strict check, and the crossword judged letter by letter.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant1_chastka"_s;
const std::vector<std::vector<int>> kShades = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
// The crossword's words without their fixed letters, in the order of the boxes Text17 to Text87.
const QStringList kWords = {u"нещатя"_s, u"ненавсть"_s, u"непевість"_s, u"непрядок"_s,
                            u"нескіченність"_s, u"невльник"_s, u"неовля"_s, u"непсьменність"_s};

QString letters()
{
    return kWords.join(QString());
}

} // namespace

class Wariant1Chastka : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Chastka"_s, u"Label4"_s, u"Label1"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QVERIFY(s.allRight({option(1, 2), option(2, 2), option(3, 3), option(4, 1), option(5, 3), option(6, 2)},
                           {u"p13"_s, u"p23"_s, u"p34"_s, u"p42"_s, u"p54"_s, u"p63"_s}));
        for (int k = 1; k <= 12; ++k)
            s.press(u"Check%1"_s.arg(k));
        for (const QString& l : {u"p72"_s, u"p74"_s, u"p76"_s, u"p83"_s, u"p84"_s, u"p85"_s})
            QVERIFY(s.shown(l) && exercise::saysRight(s[l]));
        s.mark({3, 6, 12, 13});
        s.press(u"Command5"_s);
        QCOMPARE(picture(s.page(), kShades), u"wwGw wGww wwwG Gwww"_s);
        const QString all = letters();
        QCOMPARE(all.size(), 71);
        for (int k = 0; k < 71; ++k)
            s.type(17 + k, all.mid(k, 1));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(17, 87), QString(71, u'G'));
    }

    void emptySheet()
    {
        Sheet s(kSheet);
        s.pressAll({u"Command5"_s, u"Command4"_s});
        QCOMPARE(picture(s.page(), kShades), u"WWRW WRWW WWWR RWWW"_s);
        QCOMPARE(s.states(17, 87), QString(71, u'R'));
    }

    // The fixed letters down the column spell the word the task asks for.
    void theColumnSpellsSynonyms()
    {
        Sheet s(kSheet);
        QString column;
        for (const QString& id : {u"Label30"_s, u"Label31"_s, u"Label32"_s, u"Label87"_s, u"Label88"_s, u"Label89"_s,
                                  u"Label90"_s, u"Label91"_s})
            column += s.caption(id);
        QCOMPARE(column, u"синоніми"_s);
    }

    void freeSets()
    {
        Sheet s(kSheet);
        s.press(option(1, 2));
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s) && !s.shown(u"p13"_s));
        for (int i = 0; i < 4; ++i)
            QVERIFY(s.enabled(option(1, i)));
        s.press(u"Check2"_s);
        s.press(u"Check2"_s);
        QVERIFY(s.shown(u"p72"_s));
    }

    // Row lock-out follows every edit: a first "+" locks even if more follows; text never exactly
    // "+" locks nothing; the strict check paints only exact marks.
    void rowLockOut_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("shades");
        QTest::newRow("a mark locks the row") << u"6:+"_s << u"WWWW wWww WWWW WWWW"_s;
        QTest::newRow("more after the mark") << u"6:+а"_s << u"WWWW wWww WWWW WWWW"_s;
        QTest::newRow("blank first") << u"6=_+"_s << u"WWWW WWWW WWWW WWWW"_s;
        QTest::newRow("deleted mark keeps the lock") << u"5:+<"_s << u"WWWW Wwww WWWW WWWW"_s;
    }
    void rowLockOut()
    {
        QFETCH(QString, steps);
        QFETCH(QString, shades);
        Sheet s(kSheet);
        s.run(steps);
        QCOMPARE(picture(s.page(), kShades), shades);
    }

    // The wrong box marked first: its row's key cell can never be marked, and the check shows it.
    void wrongMarkFirst()
    {
        Sheet s(kSheet);
        s.run(u"1:+ 7=_+"_s);
        s.press(u"Command5"_s);
        QCOMPARE(picture(s.page(), kShades), u"Rwrw WRWW WWWR RWWW"_s);
        s.run(u"1:<"_s);
        s.press(u"Command5"_s);
        QCOMPARE(picture(s.page(), kShades), u"Rwrw WRWW WWWR RWWW"_s);
    }

    // Each box its one letter: the Cyrillic one, small.
    void crosswordLetters_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("Cyrillic о in непорядок") << 46 << u"о"_s << true;
        QTest::newRow("Latin o in непорядок") << 46 << u"o"_s << false;
        QTest::newRow("Cyrillic о in немовля") << 71 << u"о"_s << true;
        QTest::newRow("capital first letter") << 17 << u"Н"_s << false;
        QTest::newRow("Ukrainian і") << 38 << u"і"_s << false;
        QTest::newRow("і where it stands") << 36 << u"і"_s << true;
        QTest::newRow("Latin i") << 36 << u"i"_s << false;
        QTest::newRow("a blank after") << 17 << u"н "_s << false;
    }
    void crosswordLetters()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, u"Command4"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant1Chastka)
#include "test_wariant1_chastka.moc"
