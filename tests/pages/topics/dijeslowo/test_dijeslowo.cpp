// The verb tests: the test menu's links and the graded sheet "Контрольна робота", its option
// sets, check boxes scored on every wrong click, the tense grid under edit quotas judged at the
// graded check, and the poem's count answers.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;
using testing::Sheet;

namespace {

const QString kSheet = u"Wariant4_Dijeslowo"_s;
const int kRightOption[] = {3, 2, 0, 3, 3, 3};
const QStringList kRightBoxes = {u"Check1"_s, u"Check3"_s, u"Check6"_s, u"Check8"_s, u"Check9"_s, u"Check10"_s};
const QStringList kKeyCells = {u"Text4"_s, u"Text5"_s, u"Text9"_s, u"Text13"_s, u"Text14"_s, u"Text18"_s};
const QStringList kPanel = {u"Image7"_s, u"Label33"_s, u"Label34"_s, u"Label35"_s, u"Label39"_s, u"Label40"_s,
                            u"Label41"_s};

QStringList boxes(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << u"Text%1"_s.arg(n);
    return out;
}

} // namespace

class Dijeslowo : public QObject {
    Q_OBJECT
private slots:
    // Each label of the menu opens its page: "Варіант 2" and "Варіант 3" are Label4 and Label5.
    void menuLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("target");
        QTest::newRow("Варіант 1") << u"Label1"_s << u"Wariant1_Dijeslowo"_s;
        QTest::newRow("Варіант 2") << u"Label4"_s << u"Wariant2_dijeslowo"_s;
        QTest::newRow("Варіант 3") << u"Label5"_s << u"Wariant3_dijeslowo"_s;
        QTest::newRow("Контрольна робота") << u"Label3"_s << kSheet;
        QTest::newRow("Дієслово") << u"Command1"_s << u"Dijeslowo"_s;
        QTest::newRow("Зміст") << u"Command2"_s << u"Smict"_s;
    }
    void menuLinks()
    {
        QFETCH(QString, label);
        QFETCH(QString, target);
        Sheet s(u"Dijeslowo"_s);
        s.press(u"Label1"_s);
        page::PageWindow* menu = s.book().shown();
        QCOMPARE(menu->name(), u"Testu_dijeslowo"_s);
        testing::click(testing::find(menu, label));
        QCOMPARE(testing::visiblePages(s.book()), QStringList{target});
        if (!target.startsWith(u"Wariant"_s))
            return;
        // Every sheet's button bar: back to the menu, to the section page, to the contents.
        page::PageWindow* sheet = s.book().shown();
        const std::pair<QString, QString> ways[] = {
            {u"Command1"_s, u"Testu_dijeslowo"_s}, {u"Command2"_s, u"Dijeslowo"_s}, {u"Command3"_s, u"Smict"_s}};
        for (const auto& [button, page] : ways) {
            s.book().show(target);
            testing::click(testing::find(sheet, button));
            QCOMPARE(testing::visiblePages(s.book()), QStringList{page});
        }
    }

    void allRightGivesSixtyAndTwelve()
    {
        Sheet s(kSheet);
        for (int set = 1; set <= 6; ++set)
            s.press(option(set, kRightOption[set - 1]));
        for (const QString& id : kRightBoxes)
            s.press(id);
        for (const QString& id : kKeyCells)
            s.keys(id, u"+"_s);
        s.keys(u"Text19"_s, u"23"_s);
        s.keys(u"Text20"_s, u"7"_s);
        s.keys(u"Text21"_s, u"6"_s);
        QCOMPARE(s.score(), 30);
        for (const QString& id : kPanel)
            QVERIFY(!s.shown(id));
        s.press(u"Command6"_s);
        QVERIFY(!s.shown(u"Command6"_s));
        for (const QString& id : kPanel)
            QVERIFY2(s.shown(id), qPrintable(id));
        QCOMPARE(s.caption(u"Label34"_s), u"60"_s);
        QCOMPARE(s.caption(u"Label41"_s), u"12"_s);
        for (const QString& id : {u"p101"_s, u"p102"_s, u"p103"_s})
            QVERIFY(s.shown(id));
        for (const QString& id : kKeyCells)
            QCOMPARE(s.colour(id), page::kRight);
    }

    void nothingAnsweredGivesNoughtAndOne()
    {
        Sheet s(kSheet);
        s.press(u"Command6"_s);
        QCOMPARE(s.caption(u"Label34"_s), u"0"_s);
        QCOMPARE(s.caption(u"Label41"_s), u"1"_s);
        for (const QString& id : {u"n101"_s, u"n102"_s, u"n103"_s})
            QVERIFY(s.shown(id));
        for (const QString& id : boxes(1, 18)) {
            QCOMPARE(s.colour(id) == page::kWrong, kKeyCells.contains(id));
            QVERIFY(s.enabled(id));
        }
    }

    // Clicks on option sets and check boxes, then the score they leave. A wrong box costs its
    // points on every click, unticking included, never below 0: the order of clicks counts.
    void clicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("score");
        QTest::newRow("a right box three times") << QStringList{u"Check1"_s, u"Check1"_s, u"Check1"_s} << 3;
        QTest::newRow("a wrong box at 2") << QStringList{option(1, 3), u"Check2"_s} << 0;
        QTest::newRow("a wrong box at 9, twice")
            << QStringList{option(2, 2), option(3, 0), option(4, 3), u"Check1"_s, u"Check2"_s, u"Check2"_s} << 3;
        QTest::newRow("wrong boxes first") << QStringList{u"Check2"_s, u"Check7"_s, u"Check1"_s, u"Check8"_s} << 6;
        QTest::newRow("wrong boxes last") << QStringList{u"Check1"_s, u"Check8"_s, u"Check2"_s, u"Check7"_s} << 0;
        QTest::newRow("a wrong first choice") << QStringList{option(1, 0), option(1, 3)} << 0;
        QTest::newRow("a wrong choice chosen again")
            << QStringList{option(2, 2), option(1, 0), option(3, 0), option(1, 0)} << 2;
        QTest::newRow("a right choice chosen again") << QStringList{option(1, 3), option(2, 0), option(1, 3)} << 2;
    }
    void clicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, score);
        Sheet s(kSheet);
        s.pressAll(clicks);
        QCOMPARE(s.score(), score);
        // Each clicked box shows its own verdict label: "p71" for Check1, "n82" would be Check8's were it wrong.
        for (const QString& id : clicks) {
            if (!id.startsWith(u"Check"_s))
                continue;
            const int n = id.mid(5).toInt();
            const QString label = (kRightBoxes.contains(id) ? u"p%1%2"_s : u"n%1%2"_s).arg(n <= 6 ? 7 : 8).arg((n - 1) % 6 + 1);
            QVERIFY2(s.shown(label), qPrintable(label));
        }
    }

    // The grid's rows lock at their quota as they are edited; the graded check judges them.
    void grid_data()
    {
        QTest::addColumn<QStringList>("steps");   // "Text9:+", "<" for Backspace
        QTest::addColumn<QStringList>("locked");  // rows, by their first box
        QTest::addColumn<QStringList>("green");
        QTest::addColumn<QStringList>("red");
        QTest::addColumn<int>("score");
        const QStringList otherKeys = {u"Text4"_s, u"Text5"_s, u"Text13"_s, u"Text14"_s, u"Text18"_s};
        QTest::newRow("row Б: the key cell marked")
            << QStringList{u"Text9:+"_s} << QStringList{u"Text7"_s} << QStringList{u"Text9"_s} << otherKeys << 3;
        QTest::newRow("row Б: a letter first")
            << QStringList{u"Text8:x"_s, u"Text9:+"_s} << QStringList{u"Text7"_s} << QStringList{}
            << otherKeys + QStringList{u"Text9"_s} << 0;
        QTest::newRow("row А: a mark typed and erased")
            << QStringList{u"Text4:+<"_s} << QStringList{u"Text1"_s} << QStringList{}
            << QStringList{u"Text4"_s, u"Text5"_s} << 0;
        QTest::newRow("row А: both key cells")
            << QStringList{u"Text4:+"_s, u"Text5:+"_s} << QStringList{u"Text1"_s} << QStringList{u"Text4"_s, u"Text5"_s}
            << QStringList{} << 6;
        QTest::newRow("row В: a wrong mark paints red")
            << QStringList{u"Text13:+"_s, u"Text15:+"_s, u"Text14:+"_s} << QStringList{u"Text13"_s}
            << QStringList{u"Text13"_s, u"Text14"_s} << QStringList{u"Text15"_s, u"Text18"_s} << 6;
        QTest::newRow("row А: two marks in a key cell")
            << QStringList{u"Text4:++"_s} << QStringList{u"Text1"_s} << QStringList{} << QStringList{} << 0;
        QTest::newRow("row В: a mark and a blank in a key cell")
            << QStringList{u"Text13:+ "_s} << QStringList{} << QStringList{} << QStringList{} << 0;
        QTest::newRow("other boxes unpainted but for a mark")
            << QStringList{u"Text1:x"_s, u"Text16:++"_s} << QStringList{} << QStringList{} << QStringList{} << 0;
    }
    void grid()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, locked);
        QFETCH(QStringList, green);
        QFETCH(QStringList, red);
        QFETCH(int, score);
        Sheet s(kSheet);
        for (const QString& step : steps)
            s.keys(step.section(u':', 0, 0), step.section(u':', 1));
        for (const QString& id : boxes(1, 18))
            QCOMPARE(s.colour(id), 0x00FFFFFFu);
        for (const QString& first : {u"Text1"_s, u"Text7"_s, u"Text13"_s}) {
            const int n = first.mid(4).toInt();
            for (const QString& id : boxes(n, n + 5))
                QCOMPARE(s.enabled(id), !locked.contains(first));
        }
        s.press(u"Command6"_s);
        for (const QString& id : boxes(1, 18)) {
            const std::uint32_t c = s.colour(id);
            const bool expectedRed = red.contains(id) || (kKeyCells.contains(id) && !green.contains(id));
            QCOMPARE(c == page::kRight, green.contains(id));
            QCOMPARE(c == page::kWrong, expectedRed);
        }
        QCOMPARE(s.caption(u"Label34"_s), QString::number(score));
    }

    // Count answers compare exactly as text, and only the graded check judges them.
    void counts_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("right");
        QTest::newRow("23") << u"23"_s << true;
        QTest::newRow("a blank after") << u"23 "_s << false;
        QTest::newRow("a blank before") << u" 23"_s << false;
        QTest::newRow("a full stop") << u"23."_s << false;
        QTest::newRow("a leading zero") << u"023"_s << false;
    }
    void counts()
    {
        QFETCH(QString, count);
        QFETCH(bool, right);
        Sheet s(kSheet);
        s.keys(u"Text19"_s, count);
        s.keys(u"Text21"_s, u"6"_s);
        QVERIFY(!s.shown(u"p101"_s) && !s.shown(u"n101"_s));
        s.press(u"Command6"_s);
        QCOMPARE(s.shown(u"p101"_s), right);
        QCOMPARE(s.shown(u"n101"_s), !right);
        QVERIFY(s.shown(u"p103"_s) && !s.shown(u"n103"_s));
        QVERIFY(s.shown(u"n102"_s) && !s.shown(u"p102"_s));
        QCOMPARE(s.caption(u"Label34"_s), QString::number(right ? 8 : 4));
        QCOMPARE(s.colour(u"Text19"_s), 0x00FFFFFFu);
    }

    // After the check: later answers move only the hidden score; the grid and the counts keep
    // what the check showed; leaving and coming back finds the panel and no check button.
    void afterTheCheck()
    {
        Sheet s(kSheet);
        s.press(option(1, 3));
        s.press(u"Command6"_s);
        s.press(option(2, 2));
        s.press(u"Check1"_s);
        s.keys(u"Text9"_s, u"+"_s);
        s.keys(u"Text19"_s, u"23"_s);
        QCOMPARE(s.score(), 7);
        QVERIFY(!s.enabled(u"Text7"_s));
        QCOMPARE(s.colour(u"Text9"_s), page::kWrong);
        QVERIFY(s.shown(u"n101"_s));
        s.leaveAndReturn(u"Command1"_s, {u"Label3"_s});
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(!s.shown(u"Command6"_s));
        QCOMPARE(s.caption(u"Label34"_s), u"2"_s);
        QCOMPARE(s.caption(u"Label41"_s), u"1"_s);
    }
};

QTEST_MAIN(Dijeslowo)
#include "test_dijeslowo.moc"
