// The dictionary page kind: what lies in front of what, the page scroll moving the content frame
// by its steps, a page without a scroll, and the scroll position kept while the page is hidden.
#include "tests/support.h"
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "page/controls.h"
#include "page/units.h"
#include "pages/dictionaries/dictionaries.h"

using namespace Qt::StringLiterals;
using pages::dictionaries::DictionaryPage;
using pages::dictionaries::Strip;

namespace {

const page::Chain kChain({u"First"_s, u"Middle"_s, u"Last"_s});

// A page of three entry pictures with a letter label and a patch, scrolling unless told.
DictionaryPage fixture(const QString& name, bool scrolls, int steps = 1000)
{
    DictionaryPage p;
    p.name = name;
    p.caption = u"Словник"_s;
    p.clientWidth = 11000;
    p.clientHeight = 7200;
    p.frameTop = 240;
    p.frameHeight = scrolls ? 30000 : 7200;
    p.letterName = u"Label1"_s;
    p.letter = u"А"_s;
    p.pictures = {u"kroswordu_b"_s, u"kroswordu_b"_s, u"kroswordu_b"_s};
    p.patches = {{u"Label2"_s, {1200, 1500, 1500, 300}, u"латка"_s, std::nullopt}};
    p.scrollMax = scrolls ? 25000 : -1;
    p.smallStep = p.largeStep = steps;
    p.barTop = 6600;
    if (!scrolls) {
        p.strip = Strip::InFrame;
        p.barInFrame = true;
    }
    p.startCaption = u"Початок"_s;
    p.index = u"Index"_s;
    p.chain = &kChain;
    return p;
}

// The control that takes a click at a point of the window.
QString frontAt(QWidget* window, QPoint at)
{
    QWidget* w = window->childAt(at);
    return w ? w->objectName() : QString();
}

QPoint centreOf(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

} // namespace

class DictionaryPageKind : public QObject {
    Q_OBJECT
private slots:
    void stacking_data();
    void stacking();
    void scrollMovesTheFrameByItsSteps_data();
    void scrollMovesTheFrameByItsSteps();
    void pageWithoutScrollHoldsItsBarAndBanners();
    void arrowsOnlyWhereTheChainGoesOn_data();
    void arrowsOnlyWhereTheChainGoesOn();
    void scrollPositionKeptWhileHidden();
};

void DictionaryPageKind::stacking_data()
{
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("scrolling") << true;
    QTest::newRow("without scroll") << false;
}

void DictionaryPageKind::stacking()
{
    QFETCH(bool, scrolls);
    auto w = testing::showPage(pages::dictionaries::dictionaryPage(fixture(u"Middle"_s, scrolls)));
    // The bar's buttons and arrows lie over the bar, the bar over the frame and its pictures.
    for (const QString& id : {u"Image1"_s, u"Command1"_s, u"Command3"_s, u"Image6"_s})
        QCOMPARE(frontAt(w.get(), centreOf(w->control(id))), id);
    auto* bar = w->control(u"Frame2"_s);
    QCOMPARE(frontAt(w.get(), bar->mapTo(w.get(), QPoint(bar->width() - 300 / page::kTwipsPerPixel, 2))), u"Frame2"_s);
    // In the frame the letter label and the patch lie over the entry picture under them.
    QCOMPARE(frontAt(w.get(), centreOf(w->control(u"Label1"_s))), u"Label1"_s);
    QCOMPARE(frontAt(w.get(), centreOf(w->control(u"Label2"_s))), u"Label2"_s);
    if (scrolls) {
        // The top strip and the page scroll lie over the frame.
        QCOMPARE(frontAt(w.get(), QPoint(w->width() / 3, 23)), u"Frame3"_s);
        auto* scroll = w->control(u"VScroll1"_s);
        QCOMPARE(frontAt(w.get(), centreOf(scroll)), u"VScroll1"_s);
        QCOMPARE(scroll->geometry().bottom() + 1, bar->geometry().top());
    }
}

void DictionaryPageKind::scrollMovesTheFrameByItsSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("1000 twips") << 1000;
    QTest::newRow("2000 twips") << 2000;
    QTest::newRow("1 twip") << 1;
}

void DictionaryPageKind::scrollMovesTheFrameByItsSteps()
{
    QFETCH(int, steps);
    auto w = testing::showPage(pages::dictionaries::dictionaryPage(fixture(u"Middle"_s, true, steps)));
    auto* frame = w->control<page::Frame>(u"Frame1"_s);
    auto* bar = w->control<QScrollBar>(u"VScroll1"_s);
    QCOMPARE(frame->topTwips(), 240);  // the design top until the scroll first moves
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(frame->topTwips(), -steps);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(frame->topTwips(), -2 * steps);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(frame->topTwips(), -25000);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(frame->topTwips(), 0);  // once moved, value 0 puts the frame's top at 0
}

void DictionaryPageKind::pageWithoutScrollHoldsItsBarAndBanners()
{
    auto w = testing::showPage(pages::dictionaries::dictionaryPage(fixture(u"Middle"_s, false)));
    QVERIFY(!w->control(u"VScroll1"_s));
    QVERIFY(!w->control(u"Frame3"_s));
    auto* frame = w->control<page::Frame>(u"Frame1"_s);
    for (const QString& id : {u"Frame2"_s, u"Image2(0)"_s, u"Image2(1)"_s})
        QCOMPARE(w->control(id)->parentWidget(), frame);
    // Nothing moves it: a wheel turn over it leaves it where it stood.
    const QPointF at(frame->width() / 2, frame->height() / 3);
    QWheelEvent wheel(at, frame->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(frame, &wheel);
    QCOMPARE(frame->topTwips(), 240);
}

void DictionaryPageKind::arrowsOnlyWhereTheChainGoesOn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::newRow("first") << u"First"_s << false << true;
    QTest::newRow("middle") << u"Middle"_s << true << true;
    QTest::newRow("last") << u"Last"_s << true << false;
}

void DictionaryPageKind::arrowsOnlyWhereTheChainGoesOn()
{
    QFETCH(QString, page);
    QFETCH(bool, back);
    QFETCH(bool, next);
    const page::PageDesc d = pages::dictionaries::dictionaryPage(fixture(page, true));
    const auto target = [&](const QString& id) {
        for (const page::Link& l : d.links)
            if (l.control == id)
                return l.target;
        return QString();
    };
    QCOMPARE(target(u"Image1"_s), back ? kChain.before(page) : QString());
    QCOMPARE(target(u"Image6"_s), next ? kChain.after(page) : QString());
    QCOMPARE(d.find(u"Image1"_s) >= 0, back);
    QCOMPARE(d.find(u"Image6"_s) >= 0, next);
    QCOMPARE(target(u"Command1"_s), u"Index"_s);
    QCOMPARE(target(u"Command3"_s), u"Smict"_s);
}

void DictionaryPageKind::scrollPositionKeptWhileHidden()
{
    // In the textbook: a page left half-way down comes back half-way down, by an arrow or by its
    // letter on the index page.
    auto r = testing::textbook();
    page::PageWindow* k = testing::open(*r, u"К"_s);
    auto* bar = k->control<QScrollBar>(u"VScroll1"_s);
    auto* frame = k->control<page::Frame>(u"Frame1"_s);
    bar->setValue(12000);
    testing::click(testing::find(k, u"Image6"_s));
    QCOMPARE(r->shown()->name(), u"К1"_s);
    testing::click(testing::find(r->shown(), u"Image1"_s));
    QCOMPARE(r->shown(), k);
    QCOMPARE(bar->value(), 12000);
    QCOMPARE(frame->topTwips(), -12000);

    testing::click(testing::find(k, u"Command1"_s));
    QCOMPARE(r->shown()->name(), u"Weluka"_s);
    testing::click(testing::find(r->shown(), u"Label21"_s));
    QCOMPARE(r->shown(), k);
    QCOMPARE(bar->value(), 12000);
    QCOMPARE(frame->topTwips(), -12000);
}

QTEST_MAIN(DictionaryPageKind)
#include "test_dictionary_page.moc"
