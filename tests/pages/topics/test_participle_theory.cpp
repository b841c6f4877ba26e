// The participle and adverbial-participle theory pages as the pupil works them: each page
// scrolled to its end by clicks in the trough shows everything its content frame holds, rules and
// pictures included, above the button bar; a page without a scroll never moves; and a scroll bar
// that starts above the window's top edge still answers the part of its arrow left in view.
#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// A part of the scroll bar (an arrow or the trough), in the bar's own pixels.
QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The lowest window pixel at which the control draws something.
int footOf(QWidget* control, QWidget* window)
{
    int height = control->height();
    if (auto* image = qobject_cast<page::Image*>(control); image && image->textHeight() > 0)
        height = image->textHeight();
    return control->mapTo(window, QPoint(0, height)).y();
}

} // namespace

class ParticipleTheory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void walkedToItsEnd_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* topic : {"Dijeprukmetnuk", "Dijeprusliwnuk"}) {
            auto r = testing::textbook();
            for (const page::Link& l : r->describe(QString::fromLatin1(topic)).links)
                if (l.target.startsWith(QString::fromLatin1(topic)))
                    QTest::newRow(qPrintable(l.target)) << l.target;
        }
    }
    // Clicked down its trough until it moves no further, the page stops at its maximum with the
    // frame at minus that value, and every label, rule and picture of the frame ends above the
    // button bar. A page with no scroll keeps its frame where it stands under the wheel.
    void walkedToItsEnd()
    {
        QFETCH(QString, page);
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, page);
        auto* frame = p->control<page::Frame>(u"Frame1"_s);
        QWidget* buttonBar = p->control(u"Frame2"_s);
        QVERIFY(frame && buttonBar);
        const int designTop = frame->topTwips();
        if (auto* bar = p->control<QScrollBar>(u"VScroll1"_s)) {
            for (int clicks = 0; clicks < 100; ++clicks) {
                const int before = bar->value();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, partOf(bar, QStyle::SC_ScrollBarAddPage).center());
                if (bar->value() == before)
                    break;
            }
            QCOMPARE(bar->value(), bar->maximum());
            QCOMPARE(frame->topTwips(), -bar->maximum());
        } else {
            QWheelEvent wheel(QPointF(frame->rect().center()), QPointF(frame->mapToGlobal(frame->rect().center())),
                              QPoint(0, -120), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(frame, &wheel);
            QCOMPARE(frame->topTwips(), designTop);
        }
        const int barTop = buttonBar->mapTo(p, QPoint(0, 0)).y();
        QStringList under;
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* l = qobject_cast<page::Label*>(c); l && l->text().trimmed().isEmpty())
                continue;
            if (footOf(c, p) > barTop)
                under << c->objectName() + u" ends at "_s + QString::number(footOf(c, p));
        }
        QVERIFY2(under.isEmpty(), qPrintable(under.join(u", "_s) + u" below the bar at "_s + QString::number(barTop)));
    }

    // The bar reaches past both edges of what shows of it: above the window's top, and below
    // into the button bar, which lies in front of it. The part of each arrow left in view moves
    // the page a step.
    void arrowsOfABarAboveTheWindow()
    {
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, u"Dijeprukmetnuk1"_s);
        auto* bar = p->control<QScrollBar>(u"VScroll1"_s);
        auto* frame = p->control<page::Frame>(u"Frame1"_s);
        QWidget* buttonBar = p->control(u"Frame2"_s);
        QVERIFY(bar && frame && buttonBar);
        QVERIFY(bar->y() < 0);
        // What shows of an arrow: its rectangle in the window, cut to the window's top and to the
        // button bar's.
        const auto shown = [&](QStyle::SubControl arrow) {
            const QRect r = partOf(bar, arrow).translated(bar->pos());
            return r.intersected(QRect(0, 0, p->width(), buttonBar->y()));
        };
        const QRect lower = shown(QStyle::SC_ScrollBarAddLine), upper = shown(QStyle::SC_ScrollBarSubLine);
        QVERIFY(!lower.isEmpty() && !upper.isEmpty());
        testing::clickAt(p, lower.center());
        QCOMPARE(frame->topTwips(), -1000);
        testing::clickAt(p, lower.center());
        QCOMPARE(frame->topTwips(), -2000);
        testing::clickAt(p, upper.center());
        QCOMPARE(frame->topTwips(), -1000);
    }
};

QTEST_MAIN(ParticipleTheory)
#include "test_participle_theory.moc"
