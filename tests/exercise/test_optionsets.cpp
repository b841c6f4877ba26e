// Option sets, free and with lock-out, in the one exclusive group of their frame, and the
// repeat-click penalty of a graded sheet.
#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;
using exercise::Choice;

namespace {

// Three sets of four options in one frame; the key of set s is Index s - 1.
page::PageDesc fixture(Choice choice, int points)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 6000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 6000).back(exercise::kSheetBack);
    for (int s = 1; s <= 3; ++s) {
        const int top = 120 + (s - 1) * 1800;
        exercise::optionSet(f,
                            {s, u"Option%1"_s.arg(s), 480, {top, top + 360, top + 720, top + 1080},
                             {u"перший"_s, u"другий"_s, u"третій"_s, u"четвертий"_s}, s - 1, 6120},
                            choice, points);
    }
    return d;
}

page::OptionButton* option(page::PageWindow* p, int set, int index)
{
    return qobject_cast<page::OptionButton*>(testing::find(p, u"Option%1(%2)"_s.arg(set).arg(index)));
}

QWidget* label(page::PageWindow* p, int set, int index)
{
    return testing::find(p, exercise::verdictName(index == set - 1, set, index + 1));
}

// Indexes of the set's options whose verdict label is shown, and of those enabled.
QList<int> shown(page::PageWindow* p, int set)
{
    QList<int> out;
    for (int i = 0; i < 4; ++i)
        if (label(p, set, i)->isVisible())
            out << i;
    return out;
}

QList<int> enabled(page::PageWindow* p, int set)
{
    QList<int> out;
    for (int i = 0; i < 4; ++i)
        if (option(p, set, i)->isEnabled())
            out << i;
    return out;
}

// One set whose rows hold Index 0, 2, 1 and 3 from the top, 360 apart from 120, key Index 0; its
// labels in the order of the rows or of the Index values.
page::PageDesc shuffled(bool labelsByIndex)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    exercise::OptionItem it{5, u"Option5"_s, 480, {120, 480, 840, 1200},
                            {u"перший"_s, u"другий"_s, u"третій"_s, u"четвертий"_s}, 0, 6120};
    it.indexes = {0, 2, 1, 3};
    it.labelsByIndex = labelsByIndex;
    exercise::optionSet(f, it, Choice::LockOut);
    return d;
}

} // namespace

class OptionSets : public QObject {
    Q_OBJECT
private slots:
    void freeSetVerdictFollowsTheLatestChoice()
    {
        auto p = testing::showPage(fixture(Choice::Free, 0));
        QCOMPARE(shown(p.get(), 3), QList<int>{});
        testing::click(option(p.get(), 3, 0));
        QCOMPARE(shown(p.get(), 3), QList<int>{0});
        QCOMPARE(exercise::saysRight(label(p.get(), 3, 0)), false);
        testing::click(option(p.get(), 3, 2));
        QCOMPARE(shown(p.get(), 3), QList<int>{2});
        QVERIFY(exercise::saysRight(label(p.get(), 3, 2)));
        testing::click(option(p.get(), 3, 1));
        QCOMPARE(shown(p.get(), 3), QList<int>{1});
        QCOMPARE(enabled(p.get(), 3), (QList<int>{0, 1, 2, 3}));
    }

    void lockOutMakesTheFirstChoiceFinal()
    {
        auto p = testing::showPage(fixture(Choice::LockOut, 0));
        testing::click(option(p.get(), 2, 0));  // wrong: the key is Index 1
        QCOMPARE(shown(p.get(), 2), QList<int>{0});
        QCOMPARE(enabled(p.get(), 2), QList<int>{0});
        testing::click(option(p.get(), 2, 1));  // disabled: the right option is never revealed
        QCOMPARE(shown(p.get(), 2), QList<int>{0});
        QVERIFY(!option(p.get(), 2, 1)->isChecked());
        QCOMPARE(enabled(p.get(), 1), (QList<int>{0, 1, 2, 3}));
    }

    void theFrameIsOneExclusiveGroup_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::newRow("free") << Choice::Free;
        QTest::newRow("lock-out") << Choice::LockOut;
    }
    void theFrameIsOneExclusiveGroup()
    {
        QFETCH(Choice, choice);
        auto p = testing::showPage(fixture(choice, 0));
        testing::click(option(p.get(), 1, 2));
        const QList<int> enabledBefore = enabled(p.get(), 1);
        testing::click(option(p.get(), 2, 1));
        // The choice in set 2 clears set 1's mark and nothing else of set 1.
        QVERIFY(!option(p.get(), 1, 2)->isChecked());
        QVERIFY(option(p.get(), 2, 1)->isChecked());
        QCOMPARE(shown(p.get(), 1), QList<int>{2});
        QCOMPARE(enabled(p.get(), 1), enabledBefore);
        // The cleared option can be chosen again; its verdict stays as it was.
        testing::click(option(p.get(), 1, 2));
        QVERIFY(option(p.get(), 1, 2)->isChecked());
        QVERIFY(!option(p.get(), 2, 1)->isChecked());
        QCOMPARE(shown(p.get(), 1), QList<int>{2});
        QCOMPARE(shown(p.get(), 2), QList<int>{1});
    }

    // Clicks "set:index", one after another, on lock-out sets worth 1 point each; the key of set s
    // is Index s - 1.
    void repeatClickPenalty_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("score");
        QTest::newRow("right first click earns") << u"1:0"_s << 1;
        QTest::newRow("wrong first click earns nothing") << u"1:1"_s << 0;
        QTest::newRow("right set chosen again nets nothing") << u"1:0 2:0 1:0"_s << 1;
        QTest::newRow("wrong set chosen again costs") << u"1:0 3:2 2:0 1:0 2:0"_s << 1;
        QTest::newRow("every repeat costs again") << u"1:0 3:2 2:0 1:0 2:0 3:2 2:0"_s << 0;
        QTest::newRow("a penalty at 0 leaves 0") << u"2:0 1:1 2:0 1:1 3:2"_s << 1;
        QTest::newRow("the chosen option clicked again is no new click") << u"3:2 1:1 1:1 1:1"_s << 1;
        QTest::newRow("a disabled option takes no click") << u"3:2 1:1 1:0 1:2"_s << 1;
    }
    void repeatClickPenalty()
    {
        QFETCH(QString, clicks);
        QFETCH(int, score);
        auto p = testing::showPage(fixture(Choice::LockOut, 1));
        for (const QString& c : clicks.split(u' '))
            testing::click(option(p.get(), c.section(u':', 0, 0).toInt(), c.section(u':', 1, 1).toInt()));
        QCOMPARE(exercise::Score::of(*p).value(), score);
    }

    // However often a set is chosen again, it earns its points once: its first click stays the
    // only first click.
    // Which label a choice shows, and in which row it stands.
    void labelsInTheOrderOfRowsOrIndexes_data()
    {
        QTest::addColumn<bool>("byIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("row");  // from 0
        QTest::newRow("by rows: the second row") << false << 2 << u"n52"_s << 1;
        QTest::newRow("by rows: the third row") << false << 1 << u"n53"_s << 2;
        QTest::newRow("by Index: the second row") << true << 2 << u"n53"_s << 2;
        QTest::newRow("by Index: the third row") << true << 1 << u"n52"_s << 1;
        QTest::newRow("by Index: the key") << true << 0 << u"p51"_s << 0;
        QTest::newRow("by Index: the last row") << true << 3 << u"n54"_s << 3;
    }
    void labelsInTheOrderOfRowsOrIndexes()
    {
        QFETCH(bool, byIndex);
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(int, row);
        auto p = testing::showPage(shuffled(byIndex));
        testing::click(option(p.get(), 5, index));
        QWidget* l = testing::find(p.get(), label);
        QVERIFY(l->isVisible());
        QCOMPARE(l->y(), page::px(120 + 360 * row));
        int shownLabels = 0;
        for (const QString& n : {u"p51"_s, u"n52"_s, u"n53"_s, u"n54"_s})
            shownLabels += testing::find(p.get(), n)->isVisible() ? 1 : 0;
        QCOMPARE(shownLabels, 1);
    }

    void aSetChosenAgainAndAgainEarnsOnce()
    {
        auto p = testing::showPage(fixture(Choice::LockOut, 1));
        page::OptionButton* a = option(p.get(), 1, 0);
        page::OptionButton* b = option(p.get(), 2, 1);
        for (int i = 0; i < 70000; ++i) {
            a->click();
            b->click();
        }
        QCOMPARE(exercise::Score::of(*p).value(), 2);
    }
};

QTEST_MAIN(OptionSets)
#include "test_optionsets.moc"
