#include "tests/support.h"
#include "app/startup.h"
#include "page/units.h"
#include <QScrollBar>
#include <QApplication>
#include <QTextLayout>
#include <QtMath>

namespace testing {

namespace {

void prepare()
{
    static bool prepared = false;
    if (!prepared) {
        app::prepareApplication(*qApp);
        prepared = true;
    }
}

} // namespace

std::unique_ptr<app::Registry> textbook()
{
    prepare();
    auto r = std::make_unique<app::Registry>();
    app::registerAllPages(*r);
    return r;
}

void clickAt(QWidget* w, QPoint at)
{
    QWidget* target = w;
    if (QWidget* child = w->childAt(at)) {
        at = child->mapFrom(w, at);
        target = child;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

namespace {

// What lies in front at the middle of the control; the control itself when it is out of the
// window's sight altogether.
QWidget* inFront(QWidget* w)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    if (!top->rect().contains(at))
        return w;
    QWidget* front = top->childAt(at);
    return front && (front == w || w->isAncestorOf(front)) ? w : front;
}

// Scrolls the page, as the pupil would, so that the control stands near the top of the window.
void scrollTo(QWidget* w)
{
    auto* bar = w->window()->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    auto* frame = w->window()->findChild<page::Frame*>(QStringLiteral("Frame1"));
    if (!bar || !frame || !frame->isAncestorOf(w))
        return;
    const int topTwips = w->mapTo(frame, QPoint(0, 0)).y() * page::kTwipsPerPixel;
    bar->setValue(qBound(0, topTwips - 1500, bar->maximum()));
}

} // namespace

void click(QWidget* w)
{
    // The pupil clicks what is in front, scrolling the page first when something covers it.
    // A hidden control takes no click.
    if (!w->isVisible())
        return;
    if (inFront(w) != w)
        scrollTo(w);
    if (QWidget* front = inFront(w); front != w) {
        QTest::qVerify(false, "click", qPrintable(w->objectName() + QStringLiteral(" is covered by ")
                                                   + (front ? front->objectName() : QStringLiteral("nothing"))),
                       __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QWidget* find(page::PageWindow* p, const QString& id)
{
    QWidget* w = p ? p->control(id) : nullptr;
    if (!w)
        qWarning("no control %s on page %s", qPrintable(id), p ? qPrintable(p->name()) : "(none)");
    return w;
}

QStringList visiblePages(const app::Registry& r)
{
    QStringList out;
    for (const QString& n : r.names())
        if (page::PageWindow* p = r.page(n); p && p->isVisible())
            out << n;
    return out;
}

page::PageWindow* open(app::Registry& r, const QString& name)
{
    page::PageWindow* p = r.show(name);
    if (!p)
        qWarning("no page %s", qPrintable(name));
    else if (!QTest::qWaitForWindowExposed(p))
        qWarning("page %s not exposed", qPrintable(name));
    return p;
}

std::unique_ptr<page::PageWindow> showPage(const page::PageDesc& d)
{
    prepare();
    auto w = std::make_unique<page::PageWindow>(d, nullptr);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("page %s not exposed", qPrintable(d.name));
    return w;
}

void type(QWidget* w, const QString& text)
{
    // The pupil clicks into the box and types at its end.
    if (!w->hasFocus() && w->isEnabled()) {
        click(w);
        QTest::keyClick(w, Qt::Key_End);
    }
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void backspace(QWidget* w, int n)
{
    for (int i = 0; i < n; ++i)
        QTest::keyClick(w, Qt::Key_Backspace);
}

std::uint32_t backOf(page::PageWindow* p, const QString& id)
{
    QWidget* w = find(p, id);
    return w ? page::backOf(w) : 0xFFFFFFFFu;
}

int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QString shown = text;
    while (shown.endsWith(u'\n') || shown.endsWith(u' '))
        shown.chop(1);
    QTextLayout layout(shown.replace(u'\n', QChar::LineSeparator), font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    qreal h = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        h += line.height();
    }
    layout.endLayout();
    return qCeil(h);
}

} // namespace testing
