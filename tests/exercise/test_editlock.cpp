// The edit lock: the first edit of any box of a row, whatever it leaves, disables the row's other
// boxes for the run; rows lock on their own; the grid is judged later.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::picture;
using testing::run;

namespace {

// Rows Text1 Text2 Text3 (key Text3), Text4 Text5 Text6 (key Text5) and Text7 Text8 (no key cell),
// edit-locked, each row taking its entries, judged by the strict check of Command1.
page::PageDesc fixture(std::vector<int> entries = {})
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000).back(exercise::kSheetBack);
    for (int n = 1; n <= 8; ++n)
        exercise::answerBox(f, u"Text%1"_s.arg(n), 240 + 720 * ((n - 1) % 3), 240 + 480 * ((n - 1) / 3), 495);
    exercise::checkButton(f, u"Command1"_s, 240, 1800, 1455);
    exercise::wire(d, exercise::PlusGrid{{{u"Text1"_s, u"Text2"_s, u"Text3"_s},
                                          {u"Text4"_s, u"Text5"_s, u"Text6"_s},
                                          {u"Text7"_s, u"Text8"_s}},
                                         {u"Text3"_s, u"Text5"_s},
                                         exercise::PlusCheck::Strict,
                                         exercise::PlusLock::EditLock,
                                         0,
                                         u"Command1"_s,
                                         std::move(entries)});
    return d;
}

const std::vector<std::vector<int>> kRows = {{1, 2, 3}, {4, 5, 6}, {7, 8}};

} // namespace

class EditLock : public QObject {
    Q_OBJECT
private slots:
    void firstEdit_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing typed") << QString() << u"WWW WWW WW"_s;
        QTest::newRow("a mark in the key cell") << u"3:+"_s << u"wwW WWW WW"_s;
        QTest::newRow("a mark beside it") << u"1:+"_s << u"Www WWW WW"_s;
        QTest::newRow("a letter") << u"2:x"_s << u"wWw WWW WW"_s;
        QTest::newRow("a blank") << u"1=_"_s << u"Www WWW WW"_s;
        QTest::newRow("a paste") << u"6=+_+"_s << u"WWW wwW WW"_s;
        QTest::newRow("typed and emptied: still locked") << u"1:x<"_s << u"Www WWW WW"_s;
        QTest::newRow("the same box again") << u"1:x 1:<+"_s << u"Www WWW WW"_s;
        QTest::newRow("rows lock on their own") << u"1:x 5:+"_s << u"Www wWw WW"_s;
        QTest::newRow("a row without a key cell") << u"8:+"_s << u"WWW WWW wW"_s;
    }
    void firstEdit()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture());
        run(p.get(), steps);
        QCOMPARE(picture(p.get(), kRows), after);
    }

    // The middle row takes two entries: it stays open until two different boxes of it have been
    // edited, whatever the edits leave; the other rows keep one.
    void twoEntries_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("one edit: still open") << u"4:+"_s << u"WWW WWW WW"_s;
        QTest::newRow("one box edited again and again") << u"4:x<+<"_s << u"WWW WWW WW"_s;
        QTest::newRow("two boxes: the third locked") << u"4:+ 5:+"_s << u"WWW WWw WW"_s;
        QTest::newRow("edits that leave the boxes empty") << u"6:x< 4:x<"_s << u"WWW WwW WW"_s;
        QTest::newRow("a mark and an emptied box") << u"5:+ 6:x<"_s << u"WWW wWW WW"_s;
        QTest::newRow("the edited boxes stay open") << u"4:+ 6:+ 4:<x 6:<"_s << u"WWW WwW WW"_s;
        QTest::newRow("a pasted blank counts") << u"6=_ 5:+"_s << u"WWW wWW WW"_s;
        QTest::newRow("the other rows keep one entry") << u"1:x 4:x 8:+"_s << u"Www WWW wW"_s;
    }
    void twoEntries()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture({1, 2}));
        run(p.get(), steps);
        QCOMPARE(picture(p.get(), kRows), after);
    }

    // A wrong first entry leaves the key cell empty and disabled: the strict check paints it red,
    // and a blank typed first may still be followed by the mark.
    void judgedLater()
    {
        auto p = testing::showPage(fixture());
        run(p.get(), u"2:x 4=_ 4:<+ 8:+"_s);
        testing::click(testing::find(p.get(), u"Command1"_s));
        QCOMPARE(picture(p.get(), kRows), u"wWr Rrw wR"_s);
        QCOMPARE(testing::box(p.get(), 4)->text(), u"+"_s);
    }
};

QTEST_MAIN(EditLock)
#include "test_editlock.moc"
