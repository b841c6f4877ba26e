// Participle practice sheet 1: every key answered, the untouched sheet, and its traps: free option
// sets, the count judged by its button, two grids each locked by its own check, and participles
// to click whose word labels hide the fragments under them.
#include "page/controls.h"
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprukmetnuk"_s, u"Label7"_s, u"Label1"_s); }

const int kRightOptions[] = {3, 2, 2, 3, 0, 2};
const char* const kSentences[] = {
    "Захоплені роботою, татари не помічали козацького загону.",
    "У тиші, настояній духом гречаним, напахченій визрілим чаром городнім, сиджу перед дідом.",
    "Побите дощем поле ще й град поб'є.",
    "Поле, побите дощем, ще й град поб'є.",
    "Осяяні місяцем, гори блищать.",
};
const std::vector<std::vector<int>> kRules = {
    {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}, {12, 13, 14, 15, 16}, {17, 18, 19, 20, 21}};
const std::vector<std::vector<int>> kKinds = {{27, 28, 29, 30}, {31, 32, 33, 34}, {35, 36, 37, 38}, {39, 40, 41, 42}};

QStringList words()
{
    QStringList out;
    for (int n = 42; n <= 51; ++n)
        out << u"Label%1"_s.arg(n);
    return out;
}

} // namespace

class Wariant1Dijeprukmetnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant1_dijeprukmetnuk"_s);
        for (int set = 1; set <= 6; ++set) {
            const int key = kRightOptions[set - 1];
            s.press(option(set, key));
            const QString label = u"pr%1%2"_s.arg(set).arg(key + 1);
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
        }
        QCOMPARE(s.checked(u"Text1"_s, u"11"_s, u"Command4"_s), testing::kWhite);
        QVERIFY(s.shown(u"p71"_s) && !s.shown(u"n71"_s));
        s.mark({2, 10, 13, 19});
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kRules), u"gwwww wwwgw wgwww wwgww"_s);
        for (const QString& w : words()) {
            s.press(w);
            QVERIFY2(s.shown(u"p91"_s), qPrintable(w));
        }
        for (int k = 0; k < 5; ++k)
            s.type(22 + k, QString::fromUtf8(kSentences[k]));
        s.press(u"Command5"_s);
        QCOMPARE(s.states(22, 26), u"GGGGG"_s);
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"Label58"_s));
        s.mark({30, 33, 36, 39});
        s.press(u"Command8"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"wwwg wwgw wgww gwww"_s);
        QCOMPARE(s.wrongShown(), QStringList());
    }

    void untouched()
    {
        Sheet s = sheet();
        for (const QString& id : s.verdictLabels() + QStringList{u"Command6"_s, u"Label58"_s})
            QVERIFY2(!s.shown(id), qPrintable(id));
        s.press(u"Command4"_s);
        QVERIFY(s.shown(u"n71"_s) && !s.shown(u"p71"_s));
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kRules), u"wwwww wwwww wwwww wwwww"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"WWWW WWWW WWWW WWWW"_s);
        s.press(u"Command8"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"wwww wwww wwww wwww"_s);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(22, 26), u"RRRRR"_s);
        QVERIFY(s.shown(u"Command6"_s) && !s.shown(u"Label58"_s));
    }

    void freeChoice()
    {
        Sheet s = sheet();
        s.press(option(1, 0));
        s.press(option(1, 3));
        QVERIFY(!s.shown(u"np11"_s) && s.shown(u"pr14"_s));
        for (int k = 0; k < 4; ++k)
            QVERIFY(s.enabled(option(1, k)));
    }

    // The count is judged by its button only, as often as pressed.
    void count_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("11") << u"11"_s << true;
        QTest::newRow("12") << u"12"_s << false;
        QTest::newRow("a nought before") << u"011"_s << false;
        QTest::newRow("a blank before") << u" 11"_s << false;
        QTest::newRow("a full stop") << u"11."_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void count()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s = sheet();
        s.type(u"Text1"_s, u"11"_s);
        s.press(u"Command4"_s);
        s.run(u"1~"_s);
        s.type(u"Text1"_s, text);
        QVERIFY(s.shown(u"p71"_s));  // until the button is pressed again
        s.press(u"Command4"_s);
        QCOMPARE(s.shown(u"p71"_s), right);
        QCOMPARE(s.shown(u"n71"_s), !right);
    }

    // Each grid is locked by its own check; only marks are painted, a column without a key
    // cell included.
    void grids()
    {
        Sheet s = sheet();
        s.run(u"6:+ 2:+ 3:+ 9=+_"_s);
        s.press(u"Command7"_s);
        QCOMPARE(testing::picture(s.page(), kRules), u"grwwr wwwww wwwww wwwww"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"WWWW WWWW WWWW WWWW"_s);
        s.mark({39, 40});
        s.press(u"Command8"_s);
        QCOMPARE(testing::picture(s.page(), kKinds), u"wwww wwww wwww grww"_s);
    }

    // Every participle is a target; the word labels over the fragments hide them.
    void clickTheWord()
    {
        Sheet s = sheet();
        auto* text = qobject_cast<page::Label*>(s[u"Label41"_s]);
        QVERIFY(text);
        const std::pair<const char*, const char*> fragments[] = {
            {"Label46", "ежачим"}, {"Label47", "идячого"}, {"Label48", "тоячого ."}};
        for (const auto& [word, fragment] : fragments) {
            const QString f = QString::fromUtf8(fragment);
            const QRect under = text->spanRect(int(text->text().indexOf(f)), int(f.size()))
                                    .translated(text->geometry().topLeft());
            QVERIFY2(s[QString::fromUtf8(word)]->geometry().contains(under), word);
        }
        for (const QString& w : words()) {
            testing::clickAt(text, QPoint(2, 2));
            QVERIFY(s.shown(u"n91"_s) && !s.shown(u"p91"_s));
            s.press(w);
            QVERIFY2(s.shown(u"p91"_s) && !s.shown(u"n91"_s), qPrintable(w));
        }
    }

    void sentences_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("no comma needed") << 24 << u"Побите дощем поле ще й град поб'є."_s << true;
        QTest::newRow("a typographic apostrophe") << 24 << u"Побите дощем поле ще й град поб\u2019є."_s << false;
        QTest::newRow("copied without commas") << 25 << u"Поле побите дощем ще й град поб'є."_s << false;
        QTest::newRow("no full stop") << 26 << u"Осяяні місяцем, гори блищать"_s << false;
    }
    void sentences()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s = sheet();
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, u"Command5"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant1Dijeprukmetnuk)
#include "test_wariant1_dijeprukmetnuk.moc"
