// The three-button set: single option buttons in the page's one exclusive group, a choice that
// disables the others for good, labels never hidden, and a score that only the right button moves.
#include "exercise/exercise.h"
#include "tests/support.h"
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QStringList kButtons = {u"Option7"_s, u"Option8"_s, u"Option9"_s};
const QStringList kLabels = {u"p921"_s, u"n922"_s, u"n923"_s};

// An option set (key Index 0, 2 points) and a three-button set worth 3 (or 0, as on a practice
// sheet) in one frame.
page::PageDesc fixture(int points)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 4000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 4000).back(exercise::kSheetBack);
    exercise::optionSet(f, {1, u"Option1"_s, 480, {120, 480}, {u"так"_s, u"ні"_s}, 0, 6120}, exercise::Choice::LockOut,
                        points > 0 ? 2 : 0);
    exercise::threeButtons(f, {kButtons, kLabels, {u"прості;"_s, u"складні;"_s, u"складені."_s}, 0, 480,
                               {1440, 1800, 2160}, 0, 255, 6120}, points);
    return d;
}

QWidget* at(page::PageWindow* p, const QString& id) { return testing::find(p, id); }

int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

// Positions of the set's shown labels and of its enabled buttons.
QList<int> shown(page::PageWindow* p)
{
    QList<int> out;
    for (int i = 0; i < 3; ++i)
        if (at(p, kLabels[i])->isVisible())
            out << i;
    return out;
}

QList<int> enabled(page::PageWindow* p)
{
    QList<int> out;
    for (int i = 0; i < 3; ++i)
        if (at(p, kButtons[i])->isEnabled())
            out << i;
    return out;
}

} // namespace

class ThreeButtons : public QObject {
    Q_OBJECT
private slots:
    void firstChoiceIsFinal_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 0 << 3;
        QTest::newRow("wrong second") << 1 << 0;
        QTest::newRow("wrong third") << 2 << 0;
    }
    void firstChoiceIsFinal()
    {
        QFETCH(int, choice);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(3));
        QCOMPARE(shown(p.get()), QList<int>{});
        testing::click(at(p.get(), kButtons[choice]));
        QCOMPARE(shown(p.get()), QList<int>{choice});
        QCOMPARE(enabled(p.get()), QList<int>{choice});
        QCOMPARE(exercise::saysRight(at(p.get(), kLabels[choice])), choice == 0);
        QCOMPARE(scoreOf(p.get()), score);
        // The disabled buttons take no click.
        for (int i = 0; i < 3; ++i)
            testing::click(at(p.get(), kButtons[i]));
        QCOMPARE(shown(p.get()), QList<int>{choice});
        QCOMPARE(scoreOf(p.get()), score);
    }

    // A choice in the option set (its key, whose repeats net nothing) clears the button's mark;
    // choosing the button again is a new click of the set: it nets nothing for the right button
    // and costs nothing for a wrong one.
    void repeatedClicksThroughTheSharedGroup_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 0 << 5;
        QTest::newRow("wrong second") << 1 << 2;
        QTest::newRow("wrong third") << 2 << 2;
    }
    void repeatedClicksThroughTheSharedGroup()
    {
        QFETCH(int, choice);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(3));
        auto* button = qobject_cast<QAbstractButton*>(at(p.get(), kButtons[choice]));
        QWidget* option = at(p.get(), u"Option1(0)"_s);
        testing::click(button);
        testing::click(option);
        QVERIFY(!button->isChecked());
        QCOMPARE(shown(p.get()), QList<int>{choice});
        for (int round = 0; round < 5; ++round) {
            testing::click(button);
            QVERIFY(button->isChecked());
            testing::click(option);
        }
        QCOMPARE(scoreOf(p.get()), score);
        QCOMPARE(shown(p.get()), QList<int>{choice});
        QCOMPARE(enabled(p.get()), QList<int>{choice});
    }

    // More repeats than a 16-bit counter grown by the points could hold (10923 x 3 > 32767): the
    // right button and the option set's key still net nothing.
    void repeatsNeverOverflow()
    {
        auto p = testing::showPage(fixture(3));
        auto* button = qobject_cast<QAbstractButton*>(at(p.get(), kButtons[0]));
        auto* option = qobject_cast<QAbstractButton*>(at(p.get(), u"Option1(0)"_s));
        QSignalSpy chosen(button, &QAbstractButton::toggled);
        for (int i = 0; i < 11000; ++i) {
            button->setChecked(true);
            option->setChecked(true);
        }
        QCOMPARE(chosen.count(), 22000);
        QCOMPARE(scoreOf(p.get()), 5);
    }

    // Clicking the chosen button again is no new choice.
    void theChosenButtonAgainChangesNothing()
    {
        auto p = testing::showPage(fixture(3));
        for (int i = 0; i < 3; ++i)
            testing::click(at(p.get(), kButtons[0]));
        QCOMPARE(scoreOf(p.get()), 3);
    }

    // Without points the set judges and locks alike and keeps no score.
    void practiceSetKeepsNoScore()
    {
        auto p = testing::showPage(fixture(0));
        testing::click(at(p.get(), kButtons[0]));
        QCOMPARE(shown(p.get()), QList<int>{0});
        QCOMPARE(enabled(p.get()), QList<int>{0});
        QVERIFY(!p->findChild<exercise::Score*>());
    }
};

QTEST_MAIN(ThreeButtons)
#include "test_threebuttons.moc"
