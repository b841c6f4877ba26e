// The punctuation tests: the test menu's links and the graded sheet "Контрольна робота", its
// option sets, plus boxes under edit quotas, answer boxes, score and grade.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

const QString kSheet = u"Wariant2_Rosdilowi"_s;

// The key cells of the text's eight blocks and of the grid.
const QStringList kBlockKeys = {u"Text37"_s, u"Text42"_s, u"Text35"_s, u"Text54"_s, u"Text68"_s, u"Text69"_s,
                                u"Text71"_s, u"Text65"_s, u"Text79"_s, u"Text82"_s, u"Text85"_s, u"Text94"_s,
                                u"Text99"_s, u"Text107"_s, u"Text123"_s, u"Text126"_s};
const QStringList kGridKeys = {u"Text131"_s, u"Text141"_s, u"Text135"_s, u"Text144"_s};
const int kRightOption[] = {0, 2, 3, 2, 2, 1};

const QStringList kPanel = {u"Image3"_s, u"Label52"_s, u"Label53"_s, u"Label50"_s, u"Label51"_s, u"Label54"_s,
                            u"Label55"_s};

void answerAllRight(const Sheet& s)
{
    for (int set = 1; set <= 6; ++set)
        s.press(option(set, kRightOption[set - 1]));
    for (const QString& id : kBlockKeys + kGridKeys)
        s.keys(id, u"+"_s);
    s.keys(u"Text128"_s, u"9"_s);
    s.keys(u"Text129"_s, u"7"_s);
}

} // namespace

class Rosdilowi : public QObject {
    Q_OBJECT
private slots:
    // Each label of the menu opens its page; the variant labels do not follow the sheets' names.
    void menuLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("target");
        QTest::newRow("Варіант 1") << u"Label2"_s << u"Wariant1_Rosdilowi"_s;
        QTest::newRow("Варіант 2") << u"Label7"_s << u"Wariant3_Rosdilowi"_s;
        QTest::newRow("Варіант 3") << u"Label6"_s << u"Wariant4_Rosdilowi"_s;
        QTest::newRow("Контрольна робота") << u"Label8"_s << kSheet;
        QTest::newRow("Розділові знаки") << u"Command1"_s << u"Rosdilowi1"_s;
        QTest::newRow("Зміст") << u"Command2"_s << u"Smict"_s;
    }
    void menuLinks()
    {
        QFETCH(QString, label);
        QFETCH(QString, target);
        Sheet s(u"Rosdilowi1"_s);
        s.press(u"Label6"_s);
        page::PageWindow* menu = s.book().shown();
        QCOMPARE(menu->name(), u"Testu_Rosdilowi"_s);
        testing::click(testing::find(menu, label));
        QCOMPARE(testing::visiblePages(s.book()), QStringList{target});
        if (!target.startsWith(u"Wariant"_s))
            return;
        testing::click(testing::find(s.book().shown(), u"Command1"_s));
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Testu_Rosdilowi"_s});
    }

    void allRightGivesSixtyAndTwelve()
    {
        Sheet s(kSheet);
        answerAllRight(s);
        QCOMPARE(s.score(), 56);
        for (const QString& id : kPanel)
            QVERIFY(!s.shown(id));
        s.press(u"Command3"_s);
        QVERIFY(!s.shown(u"Command3"_s));
        for (const QString& id : kPanel)
            QVERIFY2(s.shown(id), qPrintable(id));
        QCOMPARE(s.caption(u"Label53"_s), u"60"_s);
        QCOMPARE(s.caption(u"Label55"_s), u"12"_s);
        QCOMPARE(s.colour(u"Text128"_s), page::kRight);
        QCOMPARE(s.colour(u"Text129"_s), page::kRight);
    }

    void nothingAnsweredGivesNoughtAndOne()
    {
        Sheet s(kSheet);
        s.press(u"Command3"_s);
        QCOMPARE(s.caption(u"Label53"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label55"_s), u"1"_s);
        QCOMPARE(s.colour(u"Text128"_s), page::kWrong);
        QCOMPARE(s.colour(u"Text129"_s), page::kWrong);
        for (const QString& id : kBlockKeys + kGridKeys)
            QVERIFY(s.enabled(id));
    }

    // Answer boxes are held exactly against their keys.
    void answerBoxes_data()
    {
        QTest::addColumn<QString>("nine");
        QTest::addColumn<QString>("seven");
        QTest::addColumn<int>("score");
        QTest::newRow("both right") << u"9"_s << u"7"_s << 4;
        QTest::newRow("a blank after the nine") << u"9 "_s << u"7"_s << 2;
        QTest::newRow("a leading zero") << u"9"_s << u"07"_s << 2;
        QTest::newRow("a blank before") << u" 9"_s << u" 7"_s << 0;
    }
    void answerBoxes()
    {
        QFETCH(QString, nine);
        QFETCH(QString, seven);
        QFETCH(int, score);
        Sheet s(kSheet);
        s.keys(u"Text128"_s, nine);
        s.keys(u"Text129"_s, seven);
        s.press(u"Command3"_s);
        QCOMPARE(s.caption(u"Label53"_s), QString::number(score));
    }

    // Plus boxes of the text and the grid: colour and points of a mark, and the edit quota of the block or row.
    void plusBoxes_data()
    {
        QTest::addColumn<QStringList>("steps");  // "Text37:+", "<" for Backspace
        QTest::addColumn<QStringList>("green");
        QTest::addColumn<QStringList>("red");
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<int>("score");
        const QStringList block1 = {u"Text37"_s, u"Text38"_s, u"Text39"_s, u"Text40"_s, u"Text41"_s, u"Text42"_s,
                                    u"Text43"_s};
        const QStringList block3 = {u"Text51"_s, u"Text52"_s, u"Text53"_s, u"Text54"_s, u"Text55"_s, u"Text56"_s,
                                    u"Text57"_s};
        const QStringList block4 = {u"Text66"_s, u"Text67"_s, u"Text68"_s, u"Text69"_s, u"Text70"_s, u"Text71"_s,
                                    u"Text65"_s};
        const QStringList row1 = {u"Text130"_s, u"Text131"_s, u"Text132"_s, u"Text133"_s};
        QTest::newRow("a key cell marked, block still open")
            << QStringList{u"Text37:+"_s} << QStringList{u"Text37"_s} << QStringList{} << QStringList{} << 2;
        QTest::newRow("then a wrong mark locks the block")
            << QStringList{u"Text37:+"_s, u"Text38:+"_s} << QStringList{u"Text37"_s} << QStringList{u"Text38"_s}
            << block1 << 2;
        QTest::newRow("a letter in a key cell of quota 1")
            << QStringList{u"Text54:a"_s} << QStringList{} << QStringList{} << block3 << 0;
        QTest::newRow("mark, delete, mark: green once, three edits of four")
            << QStringList{u"Text65:+<+"_s} << QStringList{u"Text65"_s} << QStringList{} << QStringList{} << 2;
        QTest::newRow("the fourth edit anywhere locks the block")
            << QStringList{u"Text65:+<+"_s, u"Text66:x"_s} << QStringList{u"Text65"_s} << QStringList{} << block4 << 2;
        QTest::newRow("two marks in a key cell of quota 2")
            << QStringList{u"Text37:++"_s} << QStringList{u"Text37"_s} << QStringList{} << block1 << 2;
        QTest::newRow("grid: a key cell marked locks the row")
            << QStringList{u"Text131:+"_s} << QStringList{u"Text131"_s} << QStringList{} << row1 << 3;
        QTest::newRow("grid: a wrong mark locks the row")
            << QStringList{u"Text130:+"_s, u"Text131:+"_s} << QStringList{} << QStringList{u"Text130"_s} << row1 << 0;
        QTest::newRow("grid: a letter locks the row unpainted")
            << QStringList{u"Text131:x"_s} << QStringList{} << QStringList{} << row1 << 0;
        QTest::newRow("grid: rows apart")
            << QStringList{u"Text131:+"_s, u"Text141:+"_s, u"Text135:+"_s, u"Text144:+"_s} << kGridKeys
            << QStringList{} << QStringList{} << 12;
    }
    void plusBoxes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, green);
        QFETCH(QStringList, red);
        QFETCH(QStringList, locked);
        QFETCH(int, score);
        Sheet s(kSheet);
        for (const QString& step : steps)
            s.keys(step.section(u':', 0, 0), step.section(u':', 1));
        for (const QString& id : green)
            QCOMPARE(s.colour(id), page::kRight);
        for (const QString& id : red)
            QCOMPARE(s.colour(id), page::kWrong);
        // No other box is painted.
        for (int n = 3; n <= 145; ++n) {
            const QString id = u"Text%1"_s.arg(n);
            if (QWidget* box = s.page()->control(id); box && !green.contains(id) && !red.contains(id))
                QVERIFY2(page::backOf(box) != page::kRight && page::backOf(box) != page::kWrong, qPrintable(id));
        }
        for (const QString& id : locked)
            QVERIFY2(!s.enabled(id), qPrintable(id));
        QCOMPARE(s.score(), score);
    }

    // The repeat-click penalty of the option sets, through the one choice group of the sheet.
    void optionSets_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("score");
        QTest::newRow("a right choice") << QStringList{option(1, 0)} << 2;
        QTest::newRow("a wrong choice locks the right one out") << QStringList{option(1, 1), option(1, 0)} << 0;
        QTest::newRow("a right choice chosen again") << QStringList{option(1, 0), option(2, 2), option(1, 0)} << 4;
        QTest::newRow("a wrong choice chosen again")
            << QStringList{option(2, 2), option(1, 1), option(3, 3), option(1, 1)} << 2;
        QTest::newRow("not below nought") << QStringList{option(1, 1), option(2, 1), option(1, 1)} << 0;
    }
    void optionSets()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, score);
        Sheet s(kSheet);
        s.pressAll(clicks);
        QCOMPARE(s.score(), score);
    }

    void choiceGroupKeepsEachSetsVerdict()
    {
        Sheet s(kSheet);
        s.press(option(1, 1));
        s.press(option(2, 2));
        const auto* first = qobject_cast<QAbstractButton*>(s[option(1, 1)]);
        QVERIFY(!first->isChecked());
        QVERIFY(s.shown(u"n12"_s));
        QVERIFY(!s.enabled(option(1, 0)));
        QVERIFY(s.shown(u"p23"_s));
    }

    // After the check the panel keeps what it wrote; later answers reach only the hidden score.
    void afterTheCheck()
    {
        Sheet s(kSheet);
        s.press(option(1, 0));
        s.press(u"Command3"_s);
        QCOMPARE(s.caption(u"Label53"_s), u"2"_s);
        s.press(option(2, 2));
        s.keys(u"Text131"_s, u"+"_s);
        QCOMPARE(s.score(), 7);
        QCOMPARE(s.colour(u"Text131"_s), page::kRight);
        s.leaveAndReturn(u"Command2"_s, {u"Label1"_s, u"Label2"_s, u"Label6"_s, u"Label8"_s});
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(!s.shown(u"Command3"_s));
        QVERIFY(s.shown(u"Label53"_s));
        QCOMPARE(s.caption(u"Label53"_s), u"2"_s);
        QCOMPARE(s.caption(u"Label55"_s), u"1"_s);
        QVERIFY(!s.enabled(u"Text130"_s));
    }
};

QTEST_MAIN(Rosdilowi)
#include "test_rosdilowi.moc"
