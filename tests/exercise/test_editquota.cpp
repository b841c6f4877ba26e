// The edit quota of a plus-mark grid: every edit of a row's boxes counts, deletions included, and
// the row is disabled at its number of key cells; here with the instant check without the red
// repaint and the points of a graded sheet, as the quota's sheets use it.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;
using testing::picture;
using testing::run;

namespace {

// Row 1: Text1 to Text4, key Text2 (quota 1). Row 2: Text5 to Text10, keys Text5, Text7, Text8,
// Text10 (quota 4). Key cells worth 2.
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000).back(exercise::kSheetBack);
    for (int n = 1; n <= 10; ++n)
        f.textBox(u"Text%1"_s.arg(n), 240 + 600 * ((n - 1) % 6), n <= 4 ? 240 : 840, 495, 285);
    exercise::wire(d, exercise::PlusGrid{{{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s},
                                          {u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s}},
                                         {u"Text2"_s, u"Text5"_s, u"Text7"_s, u"Text8"_s, u"Text10"_s},
                                         exercise::PlusCheck::InstantNoRepaint,
                                         exercise::PlusLock::EditQuota,
                                         2});
    return d;
}

const std::vector<std::vector<int>> kRows = {{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}};

} // namespace

class EditQuota : public QObject {
    Q_OBJECT
private slots:
    void edits_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("score");
        // Quota 1: the first edit anywhere locks the row.
        QTest::newRow("1: mark in the key cell") << u"2:+"_s << u"wgww WWWWWW"_s << 2;
        QTest::newRow("1: mark in another box") << u"3:+"_s << u"wwrw WWWWWW"_s << 0;
        QTest::newRow("1: a letter in the key cell") << u"2:x"_s << u"wwww WWWWWW"_s << 0;
        QTest::newRow("1: two marks pasted at once") << u"2=++"_s << u"wwww WWWWWW"_s << 0;
        QTest::newRow("1: a blank and a mark pasted") << u"2=_+"_s << u"wwww WWWWWW"_s << 0;
        QTest::newRow("1: keys after the lock go nowhere") << u"1:x 2:+"_s << u"wwww WWWWWW"_s << 0;
        QTest::newRow("1: Backspace in an empty box is no edit") << u"2:<< 2:+"_s << u"wgww WWWWWW"_s << 2;
        // Quota 4: counting every change, deletions and clearing included.
        QTest::newRow("4: mark, delete, mark") << u"10:+<+"_s << u"WWWW WWWWWG"_s << 2;
        QTest::newRow("4: ... and a fourth edit locks") << u"10:+<+ 6:x"_s << u"WWWW wwwwwg"_s << 2;
        QTest::newRow("4: four right marks") << u"5:+ 7:+ 8:+ 10:+"_s << u"WWWW gwggwg"_s << 8;
        QTest::newRow("4: three marks and a wrong one") << u"5:+ 6:+ 7:+ 8:+"_s << u"WWWW grggww"_s << 6;
        QTest::newRow("4: two marks in a key cell") << u"5:++ 7:+"_s << u"WWWW GWGWWW"_s << 4;
        QTest::newRow("4: ... use two edits") << u"5:++ 7:+ 8:+"_s << u"WWWW gwggww"_s << 6;
        QTest::newRow("4: clearing a box counts") << u"6=xyz 6~ 6=+"_s << u"WWWW WRWWWW"_s << 0;
        QTest::newRow("4: ... and locks at the fourth") << u"6=xyz 6~ 6=+ 7:+"_s << u"WWWW wrgwww"_s << 2;
        QTest::newRow("rows count apart") << u"5:+ 7:+ 8:+ 1:x"_s << u"wwww GWGGWW"_s << 6;
    }
    void edits()
    {
        QFETCH(QString, steps);
        QFETCH(QString, after);
        QFETCH(int, score);
        auto p = testing::showPage(fixture());
        run(p.get(), steps);
        QCOMPARE(picture(p.get(), kRows), after);
        QCOMPARE(exercise::Score::of(*p).value(), score);
    }

    // A locked row keeps what the pupil left in it.
    void aLockedRowKeepsItsTexts()
    {
        auto p = testing::showPage(fixture());
        run(p.get(), u"6:a 9:+ 9:< 10:+ 10:+"_s);
        QCOMPARE(testing::box(p.get(), 6)->text(), u"a"_s);
        QCOMPARE(testing::box(p.get(), 9)->text(), QString());
        QCOMPARE(testing::box(p.get(), 10)->text(), u"+"_s);
        QCOMPARE(picture(p.get(), kRows), u"WWWW wwwwrg"_s);
        p->hide();
        p->show();
        QCOMPARE(picture(p.get(), kRows), u"WWWW wwwwrg"_s);
    }
};

QTEST_MAIN(EditQuota)
#include "test_editquota.moc"
