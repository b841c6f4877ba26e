// Adverbial-participle practice sheet 3: every key answered, the untouched sheet, the revealed
// answers that are right as they stand, the counts judged by their button only, and words with
// "не" held exactly against their keys.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprusliwnuk"_s, u"Label7"_s, u"Label3"_s); }

const int kRightOptions[] = {0, 1, 1, 3, 3, 1};

const char* const kSentences[] = {
    "Дівчата рухалися міжряддями, повільно наближаючись до шляху.",
    "Скільки разів цей бриг повертався до континенту, гордо піднявши переможний шовк прапорів.",
    "З вузьких провулків темрява відкочувалася на луки, залишаючи після себе дрібну росу на землі.",
    "Хамраєв зняв карабін і пішов поміж кущами, високо піднімаючи ноги.",
    "Збагнувши людську нерівність, Микола Джеря замислюється над несправедливістю в житті.",
};
const char* const kWords[] = {"не питаючи", "недописавши", "не гаючи",  "не пізнавши", "непокоячись",
                              "недооцінюючи", "не вміючи", "не знаючи", "ненавидячи", "не зловивши"};

// The sentences to tick in page order: box, label.
const std::pair<const char*, const char*> kStatements[] = {
    {"Check1", "p71"}, {"Check2", "n72"}, {"Check3", "p73"}, {"Check4", "p74"},
    {"Check5", "n75"}, {"Check7", "p76"}, {"Check6", "p77"}, {"Check8", "n78"}};

} // namespace

class Wariant3Dijeprusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant3_Dijeprusliwnuk"_s);
        for (int set = 1; set <= 6; ++set) {
            const int key = kRightOptions[set - 1];
            s.press(option(set, key));
            const QString label = u"p%1%2"_s.arg(set).arg(key + 1);
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
        }
        for (const auto& [box, label] : kStatements)
            if (label[0] == 'p') {
                s.press(QString::fromUtf8(box));
                QVERIFY2(exercise::saysRight(s[QString::fromUtf8(label)]), label);
            }
        for (int k = 0; k < 5; ++k)
            s.type(1 + k, QString::fromUtf8(kSentences[k]));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 5), u"GGGGG"_s);
        s.press(u"Command5"_s);
        QVERIFY(s.shown(u"Label15"_s));
        s.type(6, u"9"_s);
        s.type(7, u"1"_s);
        s.press(u"Command7"_s);
        QVERIFY(s.shown(u"p91"_s) && s.shown(u"p92"_s));
        for (int k = 0; k < 10; ++k)
            s.type(8 + k, QString::fromUtf8(kWords[k]));
        s.press(u"Command6"_s);
        QCOMPARE(s.states(8, 17), u"GGGGGGGGGG"_s);
        QCOMPARE(s.wrongShown(), QStringList());
    }

    void untouched()
    {
        Sheet s = sheet();
        for (const QString& id : s.verdictLabels() + QStringList{u"Command5"_s, u"Label15"_s})
            QVERIFY2(!s.shown(id), qPrintable(id));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 5), u"RRRRR"_s);
        QVERIFY(s.shown(u"Command5"_s));
        QVERIFY(!s.shown(u"Label15"_s));
        s.press(u"Command7"_s);
        QVERIFY(s.shown(u"n91"_s) && s.shown(u"n92"_s));
        QVERIFY(!s.shown(u"p91"_s) && !s.shown(u"p92"_s));
        s.press(u"Command6"_s);
        QCOMPARE(s.states(8, 17), u"RRRRRRRRRR"_s);
    }

    // What the reveal shows is what the boxes are held against: each sentence typed as shown is right.
    void revealedAnswersAreRight()
    {
        Sheet s = sheet();
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        const QStringList shown = s.caption(u"Label15"_s).split(QRegularExpression(u"\\s*\\b[1-5]\\. "_s), Qt::SkipEmptyParts);
        QCOMPARE(shown.size(), 5);
        for (int k = 0; k < 5; ++k)
            s.type(1 + k, shown[k]);
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 5), u"GGGGG"_s);
        s.press(u"Command4"_s);
        QVERIFY(s.shown(u"Command5"_s) && s.shown(u"Label15"_s));
    }

    void sentences_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("copied without the comma") << 1 << u"Дівчата рухалися міжряддями повільно наближаючись до шляху."_s;
        QTest::newRow("a blank after") << 4 << u"Хамраєв зняв карабін і пішов поміж кущами, високо піднімаючи ноги. "_s;
        QTest::newRow("another ending") << 3
            << u"З вузьких провулків темрява відкочувалася на луки, залишаючи після себе дрібну росу на траві."_s;
    }
    void sentences()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        Sheet s = sheet();
        s.type(box, text);
        s.press(u"Command4"_s);
        QCOMPARE(s.colour(box), page::kWrong);
    }

    // Both counts are judged by their button only, each on its own.
    void counts_data()
    {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("perfective");
        QTest::addColumn<bool>("allRight");
        QTest::addColumn<bool>("perfectiveRight");
        QTest::newRow("all right, the other empty") << u"9"_s << QString() << true << false;
        QTest::newRow("eight, one") << u"8"_s << u"1"_s << false << true;
        QTest::newRow("blanks") << u" 9"_s << u"1 "_s << false << false;
    }
    void counts()
    {
        QFETCH(QString, all);
        QFETCH(QString, perfective);
        QFETCH(bool, allRight);
        QFETCH(bool, perfectiveRight);
        Sheet s = sheet();
        s.type(6, all);
        s.type(7, perfective);
        for (const QString& id : {u"p91"_s, u"n91"_s, u"p92"_s, u"n92"_s})
            QVERIFY(!s.shown(id));
        s.press(u"Command7"_s);
        QCOMPARE(s.shown(u"p91"_s), allRight);
        QCOMPARE(s.shown(u"n91"_s), !allRight);
        QCOMPARE(s.shown(u"p92"_s), perfectiveRight);
        QCOMPARE(s.shown(u"n92"_s), !perfectiveRight);
        s.run(u"6~ 7~"_s);
        QCOMPARE(s.shown(u"p91"_s), allRight);
        QCOMPARE(s.shown(u"p92"_s), perfectiveRight);
    }

    void wordsWithNe_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("as printed") << 8 << u"не/питаючи"_s << false;
        QTest::newRow("capital") << 8 << u"Не питаючи"_s << false;
        QTest::newRow("two blanks") << 8 << u"не  питаючи"_s << false;
        QTest::newRow("apart") << 8 << u"не питаючи"_s << true;
        QTest::newRow("joined") << 16 << u"ненавидячи"_s << true;
        QTest::newRow("joined, apart") << 16 << u"не навидячи"_s << false;
    }
    void wordsWithNe()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s = sheet();
        s.type(box, text);
        s.press(u"Command6"_s);
        QCOMPARE(s.colour(box), right ? page::kRight : page::kWrong);
    }

    // Item 7 labels follow the rows; the boxes of rows 6 and 7 are numbered the other way round.
    void statements_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        for (const auto& [box, label] : kStatements)
            QTest::newRow(box) << QString::fromUtf8(box) << QString::fromUtf8(label);
    }
    void statements()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        Sheet s = sheet();
        s.press(box);
        s.press(box);
        for (const QString& id : s.verdictLabels())
            QCOMPARE(s.shown(id), id == label);
    }
};

QTEST_MAIN(Wariant3Dijeprusliwnuk)
#include "test_wariant3_dijeprusliwnuk.moc"
