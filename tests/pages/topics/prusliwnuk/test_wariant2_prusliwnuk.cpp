// Adverb practice sheet 2, worked as the pupil does: every key right, the empty sheet, and the
// items' own traps, the first word of item 9 taken in either case among them.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

struct Sheet : testing::Sheet {
    Sheet() : testing::Sheet(u"Prusliwnuk"_s, u"Label7"_s, u"Label3"_s) {}
};

// Item 8's grid, row by row (its boxes run down the columns).
std::vector<std::vector<int>> grid()
{
    std::vector<std::vector<int>> rows(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            rows[std::size_t(r)].push_back(2 + 5 * c + r);
    return rows;
}

const QStringList kWords = {u"по-третє"_s,         u"по третє січня"_s,           u"по-українському"_s,
                            u"по українському полю"_s, u"по-батьківському"_s,       u"по батьківському подвір'ю"_s,
                            u"по-зимовому"_s,      u"по зимовому шляху"_s,        u"востаннє"_s,
                            u"в останнє вікно"_s,  u"на дворі ріс бур'ян"_s,      u"надворі сутеніло"_s};
const QStringList kTargets = {u"Label56"_s, u"Label58"_s, u"Label60"_s, u"Label62"_s,
                              u"Label64"_s, u"Label66"_s, u"Label68"_s};
const QStringList kSentences = {u"Label55"_s, u"Label57"_s, u"Label59"_s, u"Label61"_s,
                                u"Label63"_s, u"Label65"_s, u"Label67"_s};


} // namespace

class Wariant2Prusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRight()
    {
        Sheet s;
        QCOMPARE(s.page()->name(), u"Wariant2_prusliwnuk"_s);
        QVERIFY(s.allRight({u"Option1(1)"_s, u"Option2(2)"_s, u"Option3(2)"_s, u"Option4(2)"_s, u"Option5(2)"_s,
                            u"Option6(1)"_s},
                           {u"p12"_s, u"p23"_s, u"p33"_s, u"p43"_s, u"p53"_s, u"p62"_s}));
        s.pressAll({u"Check1"_s, u"Check2"_s, u"Check3"_s});
        for (const QString& l : {u"p71"_s, u"p72"_s, u"p73"_s})
            QVERIFY(s.shown(l) && exercise::saysRight(s[l]));

        s.type(1, u"10"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.verdict(u"p81"_s, u"n81"_s), u"p"_s);
        s.mark({4, 7, 13, 17, 18, 22, 30, 32});
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), grid()), u"wgwggwg wwggwww gwwwwww wwwwwgw wwwwwww"_s);

        for (int k = 0; k < 12; ++k)
            s.type(39 + k, kWords[k]);
        s.press(u"Command4"_s);
        QCOMPARE(s.states(39, 50), u"GGGGGGGGGGGG"_s);

        for (const QString& w : kTargets) {
            s.press(kSentences.first());
            s.press(w);
            QVERIFY2(s.verdict(u"p101"_s, u"n101"_s) == u"p"_s, qPrintable(w));
        }
        QCOMPARE(s.caption(u"p101"_s), u" правильно"_s);

        s.type(51, u"7"_s);
        s.press(u"Command7"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"p"_s);
    }

    void theEmptySheet()
    {
        Sheet s;
        s.pressAll({u"Command6"_s, u"Command5"_s, u"Command4"_s, u"Command7"_s});
        QCOMPARE(s.verdict(u"p81"_s, u"n81"_s), u"n"_s);
        QCOMPARE(testing::picture(s.page(), grid()), u"wwwwwww wwwwwww wwwwwww wwwwwww wwwwwww"_s);
        QCOMPARE(s.states(39, 50), u"RRRRRRRRRRRR"_s);
        QCOMPARE(s.verdict(u"p111"_s, u"n111"_s), u"n"_s);
        QCOMPARE(s.verdict(u"p101"_s, u"n101"_s), u"-"_s);
        // The legend is shown from the start and is no answer.
        QCOMPARE(s.colour(u"Text37"_s), page::kWrong);
        QCOMPARE(s.colour(u"Text38"_s), page::kRight);
    }

    // A first choice is final, and it touches no other set.
    void aChoiceLocksItsSetOnly()
    {
        Sheet s;
        s.press(u"Option1(0)"_s);
        QCOMPARE(s.verdict(u"p12"_s, u"n11"_s), u"n"_s);
        for (int i = 1; i < 4; ++i)
            QVERIFY(!s.enabled(testing::option(1, i)));
        QVERIFY(s.enabled(testing::option(1, 0)));
        for (int set = 2; set <= 6; ++set)
            for (int i = 0; i < 4; ++i)
                QVERIFY(s.enabled(testing::option(set, i)));
    }

    // Item 9: only the first word, whose prompt begins with a capital, takes its key with a capital
    // too; every other box and every other form stays exact.
    void item9_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("first word, small letters") << 39 << u"по-третє"_s << true;
        QTest::newRow("first word, as its prompt begins") << 39 << u"По-третє"_s << true;
        QTest::newRow("first word, all capitals") << 39 << u"ПО-ТРЕТЄ"_s << false;
        QTest::newRow("first word, a capital inside") << 39 << u"По-Третє"_s << false;
        QTest::newRow("first word, apart") << 39 << u"По третє"_s << false;
        QTest::newRow("first word, a trailing blank") << 39 << u"По-третє "_s << false;
        QTest::newRow("another word with a capital") << 41 << u"По-українському"_s << false;
        QTest::newRow("a phrase with a capital") << 40 << u"По третє січня"_s << false;
        QTest::newRow("blanks around the hyphen") << 43 << u"по - батьківському"_s << false;
        QTest::newRow("the typewriter apostrophe") << 44 << u"по батьківському подвір'ю"_s << true;
        QTest::newRow("a typographic apostrophe") << 44 << u"по батьківському подвір\u2019ю"_s << false;
        QTest::newRow("solid") << 50 << u"надворі сутеніло"_s << true;
        QTest::newRow("solid where apart") << 49 << u"надворі ріс бур'ян"_s << false;
    }
    void item9()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Sheet s;
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), typed, u"Command4"_s), right ? page::kRight : page::kWrong);
    }

    // The count judges the whole text at each press.
    void item8Count_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("10") << u"10"_s << u"p"_s;
        QTest::newRow("a blank before") << u" 10"_s << u"n"_s;
        QTest::newRow("a blank after") << u"10 "_s << u"n"_s;
        QTest::newRow("in words") << u"десять"_s << u"n"_s;
        QTest::newRow("the picture's count") << u"7"_s << u"n"_s;
    }
    void item8Count()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Sheet s;
        s.type(1, typed);
        s.press(u"Command6"_s);
        QCOMPARE(s.verdict(u"p81"_s, u"n81"_s), after);
        s.run(u"1~"_s);
        s.type(1, u"10"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.verdict(u"p81"_s, u"n81"_s), u"p"_s);
    }

    // Item 8's grid: only a plain mark is painted, row Д is never right, and the first press is final.
    void item8Grid()
    {
        Sheet s;
        s.type(6, u"+"_s);   // row Д
        s.type(4, u"+ "_s);  // a key cell with a blank
        s.type(30, u"++"_s);
        s.mark({9, 32});     // row В column 2; row А column 7
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), grid()), u"wwwwwwg wwwwwww wrwwwww wwwwwww rwwwwww"_s);
        s.press(u"Command5"_s);
        QCOMPARE(testing::picture(s.page(), grid()), u"wwwwwwg wwwwwww wrwwwww wwwwwww rwwwwww"_s);
    }

    // Item 10: a word shows the leading-blank "правильно", any free part of a sentence "неправильно".
    void item10LastClickDecides()
    {
        Sheet s;
        s.press(u"Label66"_s);
        QCOMPARE(s.verdict(u"p101"_s, u"n101"_s), u"p"_s);
        for (const QString& t : kSentences) {
            s.press(u"Label66"_s);
            s.press(t);
            QVERIFY2(s.verdict(u"p101"_s, u"n101"_s) == u"n"_s, qPrintable(t));
        }
    }
    // Left by a button and shown again through its variant label, the sheet is as it was.
    void keepsItsState()
    {
        Sheet s;
        s.press(u"Option3(0)"_s);
        s.mark({13});
        s.press(u"Command5"_s);
        s.type(39, u"По-третє"_s);
        s.press(u"Command4"_s);
        s.leaveAndReturn(u"Command2"_s, {u"Label5"_s, u"Label7"_s, u"Label3"_s});
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(s.shown(u"n31"_s));
        QVERIFY(!s.enabled(testing::option(3, 2)));
        QCOMPARE(s.colour(13), page::kRight);
        QVERIFY(!s.enabled(u"Text13"_s));
        QCOMPARE(s.colour(39), page::kRight);
    }
};

QTEST_MAIN(Wariant2Prusliwnuk)
#include "test_wariant2_prusliwnuk.moc"
