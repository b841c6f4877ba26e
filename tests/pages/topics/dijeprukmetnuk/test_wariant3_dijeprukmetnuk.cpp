// Participle practice sheet 3: every key answered, the untouched sheet, the two counts judged on
// every edit, each on its own, and the fill-ins held exactly against their keys.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprukmetnuk"_s, u"Label7"_s, u"Label2"_s); }

// Item 1 is the array Option7; items 2 to 6 are Option2 to Option6.
const std::pair<int, int> kRightOptions[] = {{7, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 1}, {6, 2}};
const char* const kParticiples[] = {"караючий", "існуючий", "заростаючий", "темніючий", "лежачий",
                                    "керуючий", "сяючий",   "сидячий",     "бажаючий",  "достигаючий"};
const char* const kSentences[] = {
    "На березі хвилястої ріки стояло місто, оповите в сни.",
    "Листя стало схоже на гору хрумкого печива, посипаного цукровою пудрою.",
    "Усі побігли по широкій греблі, обсадженій знизу вербами.",
    "Хома, оглушений вибухами, незчувся, як опинився навпроти свого батальйону.",
    "Біля входу в парк, порослому високою травою, царювала тиша.",
    "Небо, обсипане ніби рожами, тихо гасло.",
    "Її маленька постать, облита м'якою зеленуватою тінню акацій, була незвичайно граціозна.",
};

} // namespace

class Wariant3Dijeprukmetnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant3_dijeprukmetnuk"_s);
        for (int item = 1; item <= 6; ++item) {
            const auto [set, key] = kRightOptions[item - 1];
            s.press(option(set, key));
            const QString label = u"pr%1%2"_s.arg(item).arg(key + 1);
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
            for (int k = 0; k < 4; ++k)
                QCOMPARE(s.enabled(option(set, k)), k == key);
        }
        s.type(1, u"4"_s);
        s.type(2, u"4"_s);
        QVERIFY(s.shown(u"p71"_s) && s.shown(u"p72"_s));
        for (int k = 0; k < 10; ++k)
            s.type(3 + k, QString::fromUtf8(kParticiples[k]));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(3, 12), u"GGGGGGGGGG"_s);
        for (int k = 0; k < 7; ++k)
            s.type(13 + k, QString::fromUtf8(kSentences[k]));
        s.press(u"Command5"_s);
        QCOMPARE(s.states(13, 19), u"GGGGGGG"_s);
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"Label30"_s));
        QCOMPARE(s.wrongShown(), QStringList());
    }

    void untouched()
    {
        Sheet s = sheet();
        QVERIFY(!s.page()->findChild<QWidget*>(u"Option1(0)"_s));
        for (const QString& id : s.verdictLabels() + QStringList{u"Command6"_s, u"Label30"_s})
            QVERIFY2(!s.shown(id), qPrintable(id));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(3, 12), u"RRRRRRRRRR"_s);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(13, 19), u"RRRRRRR"_s);
        QVERIFY(s.shown(u"Command6"_s) && !s.shown(u"Label30"_s));
    }

    // Each count follows every keystroke of its own box; the other box changes nothing.
    void counts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("shown");  // which of p71 n71 p72 n72 are shown
        QTest::newRow("nothing typed") << QString() << u"----"_s;
        QTest::newRow("4") << u"1:4"_s << u"p---"_s;
        QTest::newRow("44") << u"1:44"_s << u"-n--"_s;
        QTest::newRow("back to 4") << u"1:44<"_s << u"p---"_s;
        QTest::newRow("emptied") << u"1:4<"_s << u"-n--"_s;
        QTest::newRow("a blank after") << u"2=4_"_s << u"---n"_s;
        QTest::newRow("each on its own") << u"1:5 2:4"_s << u"-np-"_s;
    }
    void counts()
    {
        QFETCH(QString, steps);
        QFETCH(QString, shown);
        Sheet s = sheet();
        s.run(steps);
        QString out;
        const QStringList ids = {u"p71"_s, u"n71"_s, u"p72"_s, u"n72"_s};
        for (int k = 0; k < 4; ++k)
            out += s.shown(ids[k]) ? ids[k][0] : u'-';
        QCOMPARE(out, shown);
    }

    void fillIns_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("right");
        QTest::newRow("capital first letter") << 3 << u"Караючий"_s << u"Command4"_s << false;
        QTest::newRow("the verb itself") << 7 << u"лежати"_s << u"Command4"_s << false;
        QTest::newRow("leading blank of the label") << 13 << u" На березі хвилястої ріки стояло місто, оповите в сни."_s
                                                    << u"Command5"_s << false;
        QTest::newRow("doubled blank of the label")
            << 19 << u"Її маленька постать, облита м'якою зеленуватою тінню акацій,  була незвичайно граціозна."_s
            << u"Command5"_s << false;
        QTest::newRow("a typographic apostrophe")
            << 19 << u"Її маленька постать, облита м\u2019якою зеленуватою тінню акацій, була незвичайно граціозна."_s
            << u"Command5"_s << false;
        QTest::newRow("key of sentence 5") << 17 << u"Біля входу в парк, порослому високою травою, царювала тиша."_s
                                           << u"Command5"_s << true;
    }
    void fillIns()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(bool, right);
        Sheet s = sheet();
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, button), right ? page::kRight : page::kWrong);
        // Pressed again after the box is emptied, it turns red.
        s.run(u"%1~"_s.arg(box));
        s.press(button);
        QCOMPARE(s.colour(box), page::kWrong);
    }

    // A first choice ends the item, and the choice mark may move on without changing it.
    void lockOut()
    {
        Sheet s = sheet();
        s.press(option(7, 0));
        QVERIFY(s.shown(u"np11"_s));
        s.press(option(2, 2));
        s.press(option(7, 0));
        QVERIFY(s.shown(u"np11"_s) && !s.shown(u"pr14"_s));
        for (int k = 1; k < 4; ++k)
            QVERIFY(!s.enabled(option(7, k)));
        QVERIFY(s.shown(u"pr23"_s));
    }
};

QTEST_MAIN(Wariant3Dijeprukmetnuk)
#include "test_wariant3_dijeprukmetnuk.moc"
