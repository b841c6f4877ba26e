// The keyboard alone: the box the focus moves to by Tab or Backtab is brought into view.
#include "tests/support.h"
#include "page/units.h"
#include <QLineEdit>
#include <QScrollBar>

using namespace page;
using namespace Qt::StringLiterals;

namespace {

// A scrolling page: a top strip and a button bar in front of a tall content frame, boxes down the
// frame. The working bar moves the frame; on a page with two bars the other moves nothing.
PageDesc fixture(const QString& working)
{
    PageDesc d(u"Fixture"_s, u"x"_s, 6000, 4500);
    auto f = d.frame(u"Frame1"_s, 0, 0, 5700, 13000);
    f.textBox(u"Text1"_s, 600, 300, 1500, 300);
    f.textBox(u"Text2"_s, 600, 1500, 1500, 300);
    f.textBox(u"Text3"_s, 600, 3750, 1500, 300);  // its foot under the button bar
    f.textBox(u"Text4"_s, 600, 6000, 1500, 300);
    f.textBox(u"Text5"_s, 600, 11800, 1500, 300);  // further down than the bar reaches
    d.frame(u"Frame3"_s, 0, 0, 6000, 375);
    if (working != u"VScroll1"_s)
        d.vscroll(u"VScroll1"_s, 5400, 375, 255, 3525).max(8000).steps(1000, 1000);
    d.vscroll(working, 5700, 375, 255, 3525).max(8000).steps(1000, 1000).moves(u"Frame1"_s);
    auto bar = d.frame(u"Frame2"_s, 0, 3900, 6000, 600);
    bar.button(u"Command1"_s, 120, 120, 1215, 375).caption(u"Зміст"_s);
    return d;
}

// Whether some point of the control's row y (its own coordinates) lies in front on the page.
bool seenAlong(PageWindow* p, QWidget* w, int y)
{
    for (int x = 1; x < w->width() - 1; x += 4) {
        const QPoint at = w->mapTo(p, QPoint(x, y));
        if (!p->rect().contains(at))
            continue;
        QWidget* front = p->childAt(at);
        if (front && (front == w || w->isAncestorOf(front)))
            return true;
    }
    return false;
}

QLineEdit* box(PageWindow* p, int n) { return p->control<QLineEdit>(u"Text"_s + QString::number(n)); }

} // namespace

class KeyboardFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::textbook(); }

    // Rows: the working bar, the bar's value, the box holding the focus, the key, the box it
    // moves to and the bar's value afterwards.
    void tabBringsBoxIntoView_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("value");
        QTest::newRow("to a box in view") << u"VScroll1"_s << 0 << 1 << true << 2 << 0;
        QTest::newRow("to a box half under the button bar") << u"VScroll1"_s << 0 << 2 << true << 3 << 150;
        QTest::newRow("to a box below the view") << u"VScroll1"_s << 150 << 3 << true << 4 << 2400;
        QTest::newRow("below, beyond the bar's reach") << u"VScroll1"_s << 2400 << 4 << true << 5 << 8000;
        QTest::newRow("back to a box above the view") << u"VScroll1"_s << 2400 << 3 << false << 2 << 1125;
        QTest::newRow("back to a box in view") << u"VScroll1"_s << 2400 << 4 << false << 3 << 2400;
        QTest::newRow("round from the last box to the first") << u"VScroll1"_s << 8000 << 5 << true << 1 << 0;
        QTest::newRow("second bar works the frame") << u"VScroll2"_s << 0 << 3 << true << 4 << 2400;
    }
    void tabBringsBoxIntoView()
    {
        QFETCH(QString, bar);
        QFETCH(int, start);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, to);
        QFETCH(int, value);
        auto w = testing::showPage(fixture(bar));
        auto* scroll = w->control<QScrollBar>(bar);
        auto* frame = w->control<Frame>(u"Frame1"_s);
        scroll->setValue(start);
        box(w.get(), from)->setFocus();
        // Round from the last box the focus passes the button bar's button.
        QWidget* at = box(w.get(), from);
        while (at != box(w.get(), to)) {
            QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QVERIFY(w->focusWidget() != at);
            at = w->focusWidget();
        }
        QCOMPARE(scroll->value(), value);
        QCOMPARE(frame->topTwips(), -value);
        if (auto* other = w->control<QScrollBar>(u"VScroll1"_s); other != scroll)
            QCOMPARE(other->value(), 0);
    }

    // Focus given by a click or by the program moves nothing, even to a box partly out of view.
    void otherFocusMovesNothing()
    {
        auto w = testing::showPage(fixture(u"VScroll1"_s));
        auto* scroll = w->control<QScrollBar>(u"VScroll1"_s);
        testing::clickAt(w.get(), box(w.get(), 3)->mapTo(w.get(), QPoint(20, 3)));
        QCOMPARE(w->focusWidget(), box(w.get(), 3));
        box(w.get(), 4)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(w->control<Frame>(u"Frame1"_s)->topTwips(), 0);
    }

    // A frame the page has put back to its top, away from its bar, stays there.
    void frameAwayFromItsBarStays()
    {
        auto w = testing::showPage(fixture(u"VScroll1"_s));
        auto* scroll = w->control<QScrollBar>(u"VScroll1"_s);
        auto* frame = w->control<Frame>(u"Frame1"_s);
        scroll->setValue(5000);
        frame->setTopTwips(0);
        box(w.get(), 4)->setFocus();
        QTest::keyClick(box(w.get(), 4), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), box(w.get(), 5));
        QCOMPARE(scroll->value(), 5000);
        QCOMPARE(frame->topTwips(), 0);
    }

    // On every page of the textbook, Tab round all its controls: each one the focus reaches in a
    // frame that a scroll bar moves is on view, unless the bar can go no further.
    void everyPageShowsWhatTabReaches()
    {
        auto book = testing::textbook();
        for (const QString& name : book->names()) {
            const PageDesc d = book->describe(name);
            PageWindow* p = testing::open(*book, name);
            QVERIFY(p);
            QList<std::pair<QScrollBar*, QWidget*>> moving;
            for (const ControlDesc& c : d.controls)
                if (c.kind == Kind::VScrollBar && !c.moves.isEmpty())
                    moving.append({p->control<QScrollBar>(c.id()), p->control(c.moves)});
            QWidget* first = nullptr;
            for (int i = 0; i < 500; ++i) {
                QWidget* at = p->focusWidget() ? p->focusWidget() : p;
                QTest::keyClick(at, Qt::Key_Tab);
                QWidget* now = p->focusWidget();
                if (!now || now == first)
                    break;
                if (!first)
                    first = now;
                for (const auto& [bar, frame] : moving) {
                    if (!frame->isAncestorOf(now))
                        continue;
                    const bool onView = seenAlong(p, now, 1) && seenAlong(p, now, now->height() - 2);
                    const bool barAtEnd = now->mapTo(p, QPoint(0, 0)).y() < p->height() / 2
                        ? bar->value() == bar->minimum()
                        : bar->value() == bar->maximum();
                    QVERIFY2(onView || barAtEnd, qPrintable(name + u": "_s + now->objectName() + u" out of view at "_s
                                                            + QString::number(bar->value())));
                }
            }
        }
    }
};

QTEST_MAIN(KeyboardFocus)
#include "test_keyboard_focus.moc"
