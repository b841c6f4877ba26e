// Participle practice sheet 2: every key answered, the untouched sheet, and its traps: the count
// judged on every edit, the participles of a text to click, a grid locked by its one check and
// words whose plus boxes are checked strictly again and again.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprukmetnuk"_s, u"Label7"_s, u"Label3"_s); }

const int kRightOptions[] = {2, 2, 3, 1, 1, 3};
const QStringList kWords = {u"Label15"_s, u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s};
const int kPassive[] = {19, 25, 27, 29, 35, 37, 39, 45, 47};
const char* const kSentences[] = {
    "У хвойному лісі, затіненому зеленими кронами дерев, весна починається пізніше.",
    "Над землею, вкритою перепрілим торішнім листям, вже піднялися ранні квіти.",
    "Далеко під шпилем, оброслим густим гаєм, блищав ставок.",
    "Стоять замислені дуби над тихою водою.",
    "Оглушений ними, він похилив голову.",
};

// Item 10, Text2 to Text17, rows 1 to 4.
const std::vector<std::vector<int>> kGrid = {{2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 17}};
// Item 11's plus boxes by state, "c" for their own light cyan.
QString plusBoxes(const Sheet& s)
{
    QString out;
    for (int n = 19; n <= 47; n += 2) {
        const QChar c = testing::state(s.box(n));
        out += page::backOf(s.box(n)) == 0x00FFFF80u ? u'c' : c.toLower();
    }
    return out;
}

} // namespace

class Wariant2Dijeprukmetnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant2_dijeprukmetnuk"_s);
        for (int set = 1; set <= 6; ++set) {
            const int key = kRightOptions[set - 1];
            s.press(option(set, key));
            const QString label = u"pr%1%2"_s.arg(set).arg(key + 1);
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
        }
        s.pressAll({u"Check1"_s, u"Check3"_s, u"Check5"_s});
        QVERIFY(s.shown(u"p71"_s) && s.shown(u"p73"_s) && s.shown(u"p75"_s));
        s.type(u"Text1"_s, u"7"_s);
        QVERIFY(s.shown(u"p81"_s));
        for (const QString& word : kWords) {
            s.press(word);
            QVERIFY2(s.shown(u"p91"_s), qPrintable(word));
        }
        s.mark({4, 6, 11, 17});
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"wwgw gwww wgww wwwg"_s);
        for (int n : kPassive)
            s.mark({n});
        s.press(u"Command4"_s);
        QCOMPARE(plusBoxes(s), u"gccgggccgggccgg"_s);
        for (int k = 0; k < 5; ++k)
            s.type(48 + k, QString::fromUtf8(kSentences[k]));
        s.press(u"Command5"_s);
        QCOMPARE(s.states(48, 52), u"GGGGG"_s);
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"Label52"_s));
        QCOMPARE(s.wrongShown(), QStringList());
    }

    void untouched()
    {
        Sheet s = sheet();
        for (const QString& id : s.verdictLabels() + QStringList{u"Command6"_s, u"Label52"_s})
            QVERIFY2(!s.shown(id), qPrintable(id));
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"wwww wwww wwww wwww"_s);
        s.press(u"Command4"_s);
        QCOMPARE(plusBoxes(s), u"rccrrrccrrrccrr"_s);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(48, 52), u"RRRRR"_s);
        QVERIFY(s.shown(u"Command6"_s) && !s.shown(u"Label52"_s));
    }

    void countOnEveryEdit_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("right");
        QTest::newRow("7") << u"1:7"_s << true;
        QTest::newRow("a second digit") << u"1:77"_s << false;
        QTest::newRow("emptied") << u"1:7<"_s << false;
        QTest::newRow("a blank before") << u"1=_7"_s << false;
        QTest::newRow("a nought before") << u"1:07"_s << false;
        QTest::newRow("corrected") << u"1:8<7"_s << true;
    }
    void countOnEveryEdit()
    {
        QFETCH(QString, steps);
        QFETCH(bool, right);
        Sheet s = sheet();
        QVERIFY(!s.shown(u"p81"_s) && !s.shown(u"n82"_s));
        s.run(steps);
        QCOMPARE(s.shown(u"p81"_s), right);
        QCOMPARE(s.shown(u"n82"_s), !right);
    }

    // Every participle is a target of its own, lying over its word; the rest of the text is the
    // other target, and the latest click decides.
    void clickTheWord()
    {
        Sheet s = sheet();
        QWidget* text = s[u"Label14"_s];
        for (const QString& word : kWords) {
            QWidget* w = s[word];
            QVERIFY2(text->geometry().contains(w->geometry().center()), qPrintable(word));
            testing::clickAt(text, QPoint(2, 2));
            QVERIFY(s.shown(u"n91"_s) && !s.shown(u"p91"_s));
            s.press(word);
            QVERIFY2(s.shown(u"p91"_s) && !s.shown(u"n91"_s), qPrintable(word));
        }
    }

    // One check locks the grid for good; only marks are painted.
    void gridCheckedOnce()
    {
        Sheet s = sheet();
        s.run(u"4:+ 5:+ 8:х 14=+_"_s);
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"wwgr wwww wwww wwww"_s);
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kGrid), u"wwgr wwww wwww wwww"_s);
    }

    // The strict check of item 11 runs again and again; a stray mark stays red once deleted.
    void passiveParticiples()
    {
        Sheet s = sheet();
        s.mark({21});
        s.press(u"Command4"_s);
        QCOMPARE(s.colour(21), page::kWrong);
        s.run(u"21:< 19:+"_s);
        s.type(u"Text18"_s, u"x"_s);
        s.press(u"Command4"_s);
        QCOMPARE(s.colour(21), page::kWrong);
        QCOMPARE(s.colour(19), page::kRight);
        QCOMPARE(s.colour(25), page::kWrong);
        QVERIFY(s.enabled(u"Text21"_s) && s.enabled(u"Text25"_s));
    }
};

QTEST_MAIN(Wariant2Dijeprukmetnuk)
#include "test_wariant2_dijeprukmetnuk.moc"
