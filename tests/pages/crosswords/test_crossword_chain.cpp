// The six crossword pages walked with their arrows, entered from the contents page, each keeping
// its letters, colours and scroll position while hidden.
#include "tests/pages/crosswords/typing.h"
#include "tests/support.h"
#include <QScrollBar>

#include "page/controls.h"

using namespace Qt::StringLiterals;
using testing::visiblePages;

namespace {
const QStringList kChain{u"Kroswordu"_s, u"Kroswordu1"_s, u"Kroswordu2"_s,
                         u"Kroswordu3"_s, u"Kroswordu4"_s, u"Kroswordu5"_s};

page::PageWindow* shownPage(const app::Registry& r) { return r.shown(); }
}

class CrosswordChain : public QObject {
    Q_OBJECT
private slots:
    void walkToBothEndsAndBack();
    void contentsButtonOnEveryPage();
    void pagesKeepTheirStateWhileHidden();
};

void CrosswordChain::walkToBothEndsAndBack()
{
    auto r = testing::textbook();
    r->show(u"Smict"_s);
    testing::click(testing::find(r->page(u"Smict"_s), u"Label12"_s));
    QCOMPARE(visiblePages(*r), QStringList{kChain.first()});

    // The first page's Image1 is crossword B's clue picture, not a back arrow.
    auto* clues = shownPage(*r)->control<page::Image>(u"Image1"_s);
    QVERIFY(clues);
    QCOMPARE(clues->picture(), u"kroswordu_b"_s);
    testing::clickAt(clues, QPoint(clues->width() / 2, 10));
    QCOMPARE(visiblePages(*r), QStringList{kChain.first()});

    for (int k = 1; k < kChain.size(); ++k) {
        auto* next = shownPage(*r)->control<page::Image>(u"Image6"_s);
        QVERIFY(next);
        QCOMPARE(next->picture(), u"arrow_next_91x53"_s);
        QVERIFY(next->isStretched());
        testing::click(next);
        QCOMPARE(visiblePages(*r), QStringList{kChain[k]});
    }
    QVERIFY(!shownPage(*r)->control(u"Image6"_s));

    for (int k = int(kChain.size()) - 2; k >= 0; --k) {
        auto* back = shownPage(*r)->control<page::Image>(u"Image1"_s);
        QVERIFY(back);
        QCOMPARE(back->picture(), u"arrow_back_91x39"_s);
        testing::click(back);
        QCOMPARE(visiblePages(*r), QStringList{kChain[k]});
    }
    QCOMPARE(r->createdCount(), 7);
}

void CrosswordChain::contentsButtonOnEveryPage()
{
    auto r = testing::textbook();
    for (const QString& name : kChain) {
        page::PageWindow* p = r->show(name);
        testing::click(testing::find(p, u"Command2"_s));
        QCOMPARE(visiblePages(*r), QStringList{u"Smict"_s});
    }
}

void CrosswordChain::pagesKeepTheirStateWhileHidden()
{
    auto r = testing::textbook();
    r->show(u"Smict"_s);
    testing::click(testing::find(r->page(u"Smict"_s), u"Label12"_s));
    for (int i = 0; i < 3; ++i)
        testing::click(testing::find(shownPage(*r), u"Image6"_s));
    page::PageWindow* p = shownPage(*r);
    QCOMPARE(p->name(), u"Kroswordu3"_s);

    QLineEdit* first = testing::box(p, u"Text1"_s);
    QLineEdit* second = testing::box(p, u"Text2"_s);
    testing::type(first, u"х"_s);
    testing::type(second, u"о"_s);
    testing::click(testing::find(p, u"Command1"_s));
    auto* bar = p->control<QScrollBar>(u"VScroll1"_s);
    QVERIFY(bar);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    auto* frame = p->control<page::Frame>(u"Frame1"_s);
    QCOMPARE(frame->topTwips(), -bar->maximum());

    // Out through the contents page; back in at the first page, and on to the page left.
    testing::click(testing::find(p, u"Command2"_s));
    testing::click(testing::find(r->page(u"Smict"_s), u"Label12"_s));
    QCOMPARE(visiblePages(*r), QStringList{u"Kroswordu"_s});
    testing::click(testing::find(shownPage(*r), u"Image6"_s));
    testing::click(testing::find(shownPage(*r), u"Image6"_s));
    testing::click(testing::find(shownPage(*r), u"Image6"_s));
    QCOMPARE(shownPage(*r), p);
    QCOMPARE(first->text(), u"х"_s);
    QCOMPARE(second->text(), u"о"_s);
    QCOMPARE(testing::baseOf(first), page::kRight);
    QCOMPARE(testing::baseOf(second), page::kWrong);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(frame->topTwips(), -bar->maximum());

    // The pages passed on the way are as they were too.
    testing::click(testing::find(p, u"Image1"_s));
    testing::click(testing::find(shownPage(*r), u"Image1"_s));
    QCOMPARE(shownPage(*r)->name(), u"Kroswordu1"_s);
    QCOMPARE(testing::baseOf(testing::box(shownPage(*r), u"Text2"_s)), 0x00FFFFFFu);
}

QTEST_MAIN(CrosswordChain)
#include "test_crossword_chain.moc"
