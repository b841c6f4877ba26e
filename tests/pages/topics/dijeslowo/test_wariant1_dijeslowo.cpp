// Verb practice sheet "Варіант 1": free option sets whose Index values have gaps, check boxes that
// say "помилка", the speech-style grid locked by its one check, the prefixes and the count of
// past-tense verbs with its saying.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;

namespace {

const QString kSheet = u"Wariant1_Dijeslowo"_s;
const std::pair<int, int> kRight[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 5}};
const QStringList kRightLabels = {u"pr12"_s, u"pr23"_s, u"pr31"_s, u"pr42"_s, u"pr53"_s, u"pr63"_s, u"pr73"_s};
// The prefix boxes with their keys, line by line.
const std::pair<int, const char16_t*> kPrefixes[] = {{21, u"с"}, {23, u"зі"}, {25, u"с"}, {27, u"зі"},
                                                     {29, u"зі"}, {31, u"с"}, {33, u"з"}, {35, u"зі"},
                                                     {37, u"с"}, {39, u"с"}, {41, u"зі"}, {43, u"с"}};

} // namespace

class Wariant1Dijeslowo : public QObject {
    Q_OBJECT
private slots:
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Dijeslowo"_s, u"Label1"_s, u"Label1"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.press(u"Command3"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Smict"_s});
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        QStringList options;
        for (const auto& [set, index] : kRight)
            options << option(set, index);
        QVERIFY(s.allRight(options, kRightLabels));
        for (const QString& box : {u"Check2"_s, u"Check3"_s, u"Check5"_s, u"Check7"_s, u"Check9"_s, u"Check11"_s}) {
            s.press(box);
        }
        for (const QString& label : {u"p82"_s, u"p83"_s, u"p85"_s, u"p91"_s, u"p93"_s, u"p95"_s})
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
        s.mark({3, 6, 12, 19});
        s.press(u"Command6"_s);
        QCOMPARE(s.states(1, 20), u"wwgwwgwwwwwgwwwwwwgw"_s);
        for (const auto& [box, key] : kPrefixes)
            s.type(box, QString::fromUtf16(key));
        s.press(u"Command4"_s);
        for (const auto& [box, key] : kPrefixes)
            QCOMPARE(s.colour(box), page::kRight);
        s.type(45, u"17"_s);
        s.press(u"Command5"_s);
        QVERIFY(s.shown(u"p121"_s) && !s.shown(u"n121"_s));
    }

    void emptySheet()
    {
        testing::Sheet s(kSheet);
        QVERIFY(!s.shown(u"p121"_s) && !s.shown(u"n121"_s));
        s.press(u"Command6"_s);
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(1, 20), QString(20, u'w'));
        for (const auto& [box, key] : kPrefixes)
            QCOMPARE(s.colour(box), page::kWrong);
        QVERIFY(s.shown(u"n121"_s) && !s.shown(u"p121"_s));
    }

    // The Index, not the position, picks the label; the choice may change.
    void freeSetsWithIndexGaps_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("item 1, the first option") << QStringList{option(1, 0)} << QStringList{u"np11"_s};
        QTest::newRow("item 1, then the right one") << QStringList{option(1, 0), option(1, 2)} << QStringList{u"pr12"_s};
        QTest::newRow("item 3, the first option is right") << QStringList{option(3, 1)} << QStringList{u"pr31"_s};
        QTest::newRow("item 7, Index 5") << QStringList{option(7, 5)} << QStringList{u"pr73"_s};
        QTest::newRow("item 7, then the last option")
            << QStringList{option(7, 5), option(7, 1)} << QStringList{u"np74"_s};
        QTest::newRow("another set keeps its verdict")
            << QStringList{option(1, 4), option(2, 2)} << QStringList{u"np14"_s, u"pr23"_s};
    }
    void freeSetsWithIndexGaps()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        testing::Sheet s(kSheet);
        s.pressAll(clicks);
        const QStringList labels = {u"np11"_s, u"pr12"_s, u"np13"_s, u"np14"_s, u"pr23"_s, u"pr31"_s, u"np72"_s,
                                    u"pr73"_s, u"np74"_s};
        for (const QString& id : labels)
            QCOMPARE(s.shown(id), shown.contains(id));
        for (const QString& id : clicks)
            QVERIFY(s.enabled(id));
    }

    void item8SaysError()
    {
        testing::Sheet s(kSheet);
        s.pressAll({u"Check1"_s, u"Check1"_s, u"Check6"_s});
        QVERIFY(s.shown(u"n81"_s) && s.shown(u"n87"_s));
        QCOMPARE(s.caption(u"n81"_s), u"помилка"_s);
        QCOMPARE(s.caption(u"n87"_s), u"помилка "_s);
    }

    // The verb box of the last pair holds the verb without its prefix; the prefix box keeps its key.
    void prefixes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("с in Text43") << 43 << u"с"_s << true;
        QTest::newRow("зі in Text35") << 35 << u"зі"_s << true;
        QTest::newRow("з in Text35") << 35 << u"з"_s << false;
        QTest::newRow("a capital") << 21 << u"С"_s << false;
        QTest::newRow("a blank before") << 21 << u" с"_s << false;
        QTest::newRow("with its hyphen") << 21 << u"с-"_s << false;
        QTest::newRow("a trailing blank") << 23 << u"зі "_s << false;
        QTest::newRow("a Latin c") << 21 << u"c"_s << false;
    }
    void prefixes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.box(44)->text(), u"формувати"_s);
        s.type(44, u"x"_s);  // the verb boxes are never judged
        s.type(box, text);
        s.press(u"Command4"_s);
        QCOMPARE(s.colour(box), right ? page::kRight : page::kWrong);
    }

    void count_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("17") << u"17"_s << true;
        QTest::newRow("a blank before") << u" 17"_s << false;
        QTest::newRow("a blank after") << u"17 "_s << false;
        QTest::newRow("a leading zero") << u"017"_s << false;
        QTest::newRow("in words") << u"сімнадцять"_s << false;
    }
    void count()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        s.type(45, text);
        s.press(u"Command5"_s);
        QCOMPARE(s.shown(u"p121"_s), right);
        QCOMPARE(s.shown(u"n121"_s), !right);
        // Edited to 16 and judged again: "неправильно" in the saying's place.
        s.run(u"45~ 45:16"_s);
        s.press(u"Command5"_s);
        QVERIFY(!s.shown(u"p121"_s) && s.shown(u"n121"_s));
    }

    // The grid's one press locks it: marks typed before are painted, nothing after can be typed.
    void gridLocksAtItsCheck()
    {
        testing::Sheet s(kSheet);
        s.mark({3, 1});
        s.press(u"Command6"_s);
        QCOMPARE(s.states(1, 5), u"rwgww"_s);
        s.type(6, u"+"_s);
        QCOMPARE(s.box(6)->text(), QString());
        s.press(u"Command6"_s);
        QCOMPARE(s.states(1, 5), u"rwgww"_s);
    }
};

QTEST_MAIN(Wariant1Dijeslowo)
#include "test_wariant1_dijeslowo.moc"
