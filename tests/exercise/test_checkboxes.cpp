// Verdict check boxes: every click shows the box's own label; on a graded sheet a right box adds
// its points on its first click and a wrong one costs them on every click, never below 0.
#include "exercise/exercise.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// Item 7: Check1 right, Check2 wrong, Check3 right; item 8: Check4 wrong, Check5 right.
page::PageDesc fixture(int points)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 4000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 4000).back(exercise::kSheetBack);
    exercise::checkBoxes(f, {7, 1, 480, 5000, 6480, {{u"перший"_s, 120, true}, {u"другий"_s, 600, false},
                                                      {u"третій"_s, 1080, true}}}, points);
    exercise::checkBoxes(f, {8, 4, 480, 5000, 6480, {{u"четвертий"_s, 1800, false}, {u"п'ятий"_s, 2280, true}}},
                         points);
    return d;
}

// The verdict labels shown on the page, by name.
QStringList shownLabels(page::PageWindow* p)
{
    QStringList out;
    for (const QString& n : {u"p71"_s, u"n72"_s, u"p73"_s, u"n81"_s, u"p82"_s})
        if (testing::find(p, n)->isVisible())
            out << n;
    return out;
}

void clickBoxes(page::PageWindow* p, const QString& boxes)
{
    for (const QString& n : boxes.split(u' ', Qt::SkipEmptyParts))
        testing::click(testing::find(p, u"Check"_s + n));
}

} // namespace

class CheckBoxes : public QObject {
    Q_OBJECT
private slots:
    void everyClickShowsTheBoxsOwnLabel_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing clicked, no verdict") << QString() << QStringList{};
        QTest::newRow("right ticked") << u"1"_s << QStringList{u"p71"_s};
        QTest::newRow("right ticked and unticked") << u"1 1"_s << QStringList{u"p71"_s};
        QTest::newRow("wrong ticked and unticked") << u"2 2"_s << QStringList{u"n72"_s};
        QTest::newRow("wrong ticked, unticked, ticked") << u"2 2 2"_s << QStringList{u"n72"_s};
        QTest::newRow("one item leaves the other alone") << u"1 2 3"_s << QStringList{u"p71"_s, u"n72"_s, u"p73"_s};
    }
    void everyClickShowsTheBoxsOwnLabel()
    {
        QFETCH(QString, boxes);
        QFETCH(QStringList, shown);
        auto p = testing::showPage(fixture(0));
        clickBoxes(p.get(), boxes);
        QCOMPARE(shownLabels(p.get()), shown);
        for (const QString& n : {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s, u"Check5"_s})
            QVERIFY(testing::find(p.get(), n)->isEnabled());
    }

    void theTickIsThePupils()
    {
        auto p = testing::showPage(fixture(0));
        auto* box = qobject_cast<QCheckBox*>(testing::find(p.get(), u"Check2"_s));
        testing::click(box);
        QVERIFY(box->isChecked());
        testing::click(box);
        QVERIFY(!box->isChecked());
        QTest::keyClick(box, Qt::Key_Space);  // the keyboard ticks too, and shows the label as well
        QVERIFY(box->isChecked());
        QVERIFY(testing::find(p.get(), u"n72"_s)->isVisible());
    }

    // Boxes worth 2 points each, clicked one after another.
    void gradedScoring_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("score");
        QTest::newRow("right box earns on its first click") << u"1"_s << 2;
        QTest::newRow("right box ticked, unticked, ticked earns once") << u"1 1 1"_s << 2;
        QTest::newRow("two right boxes") << u"1 3"_s << 4;
        QTest::newRow("wrong box costs on every click") << u"1 3 5 2 2"_s << 2;
        QTest::newRow("wrong then right from 0 ends at 2") << u"2 1"_s << 2;
        QTest::newRow("right then wrong from 0 ends at 0") << u"1 2"_s << 0;
        QTest::newRow("a wrong box at 0 leaves 0") << u"2 2 4"_s << 0;
    }
    void gradedScoring()
    {
        QFETCH(QString, boxes);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(2));
        clickBoxes(p.get(), boxes);
        QCOMPARE(exercise::Score::of(*p).value(), score);
    }
};

QTEST_MAIN(CheckBoxes)
#include "test_checkboxes.moc"
