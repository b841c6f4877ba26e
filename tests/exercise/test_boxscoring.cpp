// Check boxes scored on their first click only: a right box adds its points, a wrong one takes them
// off, never below 0; later clicks, ticking or unticking, leave the score alone.
#include "exercise/exercise.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// Check1 wrong, Check2 right, Check3 wrong, 2 points each, scored on their first click only.
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    exercise::CheckItem it{7, 1, 480, 5000, 6480, {{u"один"_s, 120, false}, {u"два"_s, 600, true}, {u"три"_s, 1080, false}}};
    it.scoring = exercise::BoxScoring::FirstClickOnly;
    exercise::checkBoxes(f, it, 2);
    return d;
}

} // namespace

class BoxScoring : public QObject {
    Q_OBJECT
private slots:
    void firstClickOnly_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("score");
        QTest::newRow("a right box") << u"2"_s << 2;
        QTest::newRow("a right box unticked and ticked again") << u"2 2 2"_s << 2;
        QTest::newRow("a wrong box at 0") << u"1"_s << 0;
        QTest::newRow("a wrong box after a right one") << u"2 1"_s << 0;
        QTest::newRow("a wrong box clicked again costs nothing") << u"2 3 3 3"_s << 0;
        QTest::newRow("wrong ones at 0, then the right one") << u"1 3 1 2"_s << 2;
    }
    void firstClickOnly()
    {
        QFETCH(QString, clicks);
        QFETCH(int, score);
        auto p = testing::showPage(fixture());
        for (const QString& n : clicks.split(u' '))
            testing::click(testing::find(p.get(), u"Check"_s + n));
        QCOMPARE(exercise::Score::of(*p).value(), score);
        QVERIFY(testing::find(p.get(), u"p72"_s)->isVisible() == clicks.contains(u'2'));
    }
};

QTEST_MAIN(BoxScoring)
#include "test_boxscoring.moc"
