// Adverbial-participle practice sheet 2: every key answered, the untouched sheet, and the count
// judged on every edit with its labels that swap their colours.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

Sheet sheet() { return Sheet(u"Dijeprusliwnuk"_s, u"Label7"_s, u"Label1"_s); }

const int kRightOptions[] = {3, 2, 2, 1, 3, 0};

// The statements to tick, each with the label it shows.
const std::pair<const char*, const char*> kRightBoxes[] = {
    {"Check2", "p72"},   {"Check4", "p74"},   {"Check5", "p81"},   {"Check7", "p83"},   {"Check8", "p84"},
    {"Check10", "p92"},  {"Check11", "p93"},  {"Check13", "p101"}, {"Check16", "p102"}, {"Check14", "p104"},
    {"Check19", "p113"}, {"Check20", "p114"}, {"Check22", "p116"}, {"Check24", "p118"}, {"Check25", "p119"},
    {"Check26", "p1110"}};
const std::pair<const char*, const char*> kWrongBoxes[] = {
    {"Check1", "n71"},   {"Check3", "n73"},   {"Check6", "n82"},   {"Check9", "n91"},  {"Check12", "n94"},
    {"Check15", "n103"}, {"Check17", "n111"}, {"Check18", "n112"}, {"Check21", "n115"}, {"Check23", "n117"}};

} // namespace

class Wariant2Dijeprusliwnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void everyKey()
    {
        Sheet s = sheet();
        QCOMPARE(s.page()->name(), u"Wariant2_Dijeprusliwnuk"_s);
        for (int set = 1; set <= 6; ++set) {
            const int key = kRightOptions[set - 1];
            s.press(option(set, key));
            const QString label = u"p%1%2"_s.arg(set).arg(key + 1);
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
            for (int k = 0; k < 4; ++k)
                QCOMPARE(s.enabled(option(set, k)), k == key);
        }
        for (const auto& [box, label] : kRightBoxes) {
            s.press(QString::fromUtf8(box));
            QVERIFY2(exercise::saysRight(s[QString::fromUtf8(label)]), label);
        }
        for (const auto& [box, label] : kWrongBoxes)
            QVERIFY2(!s.shown(QString::fromUtf8(label)), label);
        s.type(u"Text1"_s, u"4"_s);
        QVERIFY(s.shown(u"p124"_s));
        QVERIFY(!s.shown(u"n121"_s));
        QCOMPARE(s.wrongShown(), QStringList());
    }

    void untouched()
    {
        Sheet s = sheet();
        const QStringList labels = s.verdictLabels();
        QVERIFY(labels.size() > 50);
        for (const QString& id : labels + QStringList{u"p124"_s})
            QVERIFY2(!s.shown(id), qPrintable(id));
        for (const auto& [box, label] : kWrongBoxes) {
            s.press(QString::fromUtf8(box));
            QCOMPARE(page::captionOf(s[QString::fromUtf8(label)]), u"неправильно"_s);
        }
    }

    // A first choice, right or wrong, ends the item.
    void lockOut_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("item 1 wrong") << 1 << 0 << u"n11"_s;
        QTest::newRow("item 4 right") << 4 << 1 << u"p42"_s;
        QTest::newRow("item 6 wrong") << 6 << 3 << u"n64"_s;
    }
    void lockOut()
    {
        QFETCH(int, set);
        QFETCH(int, index);
        QFETCH(QString, label);
        Sheet s = sheet();
        s.press(option(set, index));
        s.press(option(set == 1 ? 2 : 1, 0));  // a choice elsewhere takes the mark, not the lock
        QVERIFY(s.shown(label));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(s.enabled(option(set, k)), k == index);
        s.leaveAndReturn(u"Command2"_s, {u"Label1"_s});
        QVERIFY(s.shown(label));
        QVERIFY(!s.enabled(option(set, (index + 1) % 4)));
    }

    // The count follows every keystroke: "помилка" (blue) for any text but "4", the saying (red)
    // for "4"; nothing before the first edit.
    void countOnEveryEdit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("right");
        QTest::newRow("4") << u"4"_s << true;
        QTest::newRow("a second digit") << u"44"_s << false;
        QTest::newRow("back to 4") << u"44<"_s << true;
        QTest::newRow("emptied") << u"4<"_s << false;
        QTest::newRow("a blank before") << u" 4"_s << false;
        QTest::newRow("a blank after") << u"4 "_s << false;
        QTest::newRow("a nought before") << u"04"_s << false;
    }
    void countOnEveryEdit()
    {
        QFETCH(QString, keys);
        QFETCH(bool, right);
        Sheet s = sheet();
        s.keys(u"Text1"_s, keys);
        QCOMPARE(s.shown(u"p124"_s), right);
        QCOMPARE(s.shown(u"n121"_s), !right);
        QCOMPARE(page::captionOf(s[u"n121"_s]), u"помилка"_s);
        QCOMPARE(s[u"n121"_s]->palette().color(QPalette::WindowText), page::bgr(exercise::kBlue));
        QCOMPARE(s[u"p124"_s]->palette().color(QPalette::WindowText), page::bgr(exercise::kRed));
    }

    // A statement's label stays once shown, ticked or not; item 10 shows the label of the row.
    void ticks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("label");
        QTest::newRow("ticked and unticked") << u"Check2"_s << 2 << u"p72"_s;
        QTest::newRow("wrong, unticked") << u"Check1"_s << 2 << u"n71"_s;
        QTest::newRow("second row of item 10") << u"Check16"_s << 1 << u"p102"_s;
        QTest::newRow("third row of item 10") << u"Check15"_s << 1 << u"n103"_s;
        QTest::newRow("last of the right column") << u"Check26"_s << 1 << u"p1110"_s;
    }
    void ticks()
    {
        QFETCH(QString, box);
        QFETCH(int, clicks);
        QFETCH(QString, label);
        Sheet s = sheet();
        for (int k = 0; k < clicks; ++k)
            s.press(box);
        int shown = 0;
        for (const QString& id : s.verdictLabels())
            shown += s.shown(id) ? 1 : 0;
        QCOMPARE(shown, 1);
        QVERIFY(s.shown(label));
    }
};

QTEST_MAIN(Wariant2Dijeprusliwnuk)
#include "test_wariant2_dijeprusliwnuk.moc"
