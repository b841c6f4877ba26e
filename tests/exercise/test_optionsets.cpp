// Option sets, free and with lock-out, in the one exclusive group of their frame, and the
// repeat-click penalty of a graded sheet.
#include "exercise/exercise.h"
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

    // Rows out of Index order (0, 1, 3, 2 from the top, the key Index 3 on the third row): the
    // verdict labels are numbered by row unless the item numbers them by Index; a click shows the
    // label that belongs to the clicked option either way.
    void labelsOfRowsOutOfOrder_data()
    {
        QTest::addColumn<bool>("byIndex");
        QTest::addColumn<QStringList>("labels");  // of the rows, top to bottom
        QTest::newRow("by row") << false << QStringList{u"n51"_s, u"n52"_s, u"p53"_s, u"n54"_s};
        QTest::newRow("by Index") << true << QStringList{u"n51"_s, u"n52"_s, u"p54"_s, u"n53"_s};
    }
    void labelsOfRowsOutOfOrder()
    {
        QFETCH(bool, byIndex);
        QFETCH(QStringList, labels);
        page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
        auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
        exercise::OptionItem it{5, u"Option5"_s, 480, {120, 480, 840, 1200},
                                {u"перший"_s, u"другий"_s, u"четвертий"_s, u"третій"_s}, 3, 6120};
        it.indexes = {0, 1, 3, 2};
        it.labelsByIndex = byIndex;
        exercise::optionSet(f, it, Choice::Free);
        auto p = testing::showPage(d);
        const int rowOf[] = {0, 1, 3, 2};  // by Index
        for (int index : {3, 2, 0}) {
            testing::click(option(p.get(), 5, index));
            for (int row = 0; row < 4; ++row)
                QCOMPARE(testing::find(p.get(), labels[row])->isVisible(), row == rowOf[index]);
        }
        QVERIFY(exercise::saysRight(testing::find(p.get(), labels[2])));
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
