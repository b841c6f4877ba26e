#include "page/pagewindow.h"
#include "page/accessible.h"
#include "page/controls.h"
#include "page/fonts.h"
#include "page/units.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace page {

namespace {

bool backLayer(Kind k) { return k == Kind::Label || k == Kind::Image || k == Kind::Line; }

// Layers of a container, back to front: labels, pictures and lines; those of them laid over
// the rest; buttons, boxes, frames and scroll bars.
int layer(const ControlDesc& c) { return !backLayer(c.kind) ? 2 : c.over ? 1 : 0; }

void setColour(QWidget* w, QPalette::ColorRole role, std::uint32_t bgr)
{
    QPalette pal = w->palette();
    pal.setColor(role, page::bgr(bgr));
    w->setPalette(pal);
}

// A control's background and text colours, set in one go.
void setColours(QWidget* w, QPalette::ColorRole backRole, std::uint32_t back, QPalette::ColorRole foreRole,
                std::uint32_t fore)
{
    QPalette pal = w->palette();
    pal.setColor(backRole, page::bgr(back));
    pal.setColor(foreRole, page::bgr(fore));
    w->setPalette(pal);
}

QWidget* makeControl(const ControlDesc& c, QWidget* parent)
{
    QWidget* w = nullptr;
    const QRect box(px(c.left), px(c.top), px(c.width), px(c.height));
    const std::uint32_t back = c.back.value_or(kButtonFace);
    const std::uint32_t fore = c.fore.value_or(0x00000000);
    switch (c.kind) {
    case Kind::Label: {
        auto* l = new Label(parent);
        l->setText(c.caption);
        l->setAlignment(c.align);
        l->setTransparent(c.transparent);
        l->setBorder(c.border);
        setColours(l, QPalette::Window, back, QPalette::WindowText, fore);
        w = l;
        break;
    }
    case Kind::CommandButton: {
        auto* b = new CommandButton(parent);
        b->setText(c.caption);
        setColours(b, QPalette::Button, back, QPalette::ButtonText, fore);
        w = b;
        break;
    }
    case Kind::TextBox: {
        auto* t = new TextBox(parent);
        t->setText(c.caption);
        if (c.align != Align::Left)
            t->setAlignment((c.align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        setColours(t, QPalette::Base, c.back.value_or(0x00FFFFFF), QPalette::Text, fore);
        w = t;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new CheckBox(parent);
        b->setText(c.caption);
        b->setTransparent(c.transparent);
        setColours(b, QPalette::Window, back, QPalette::WindowText, fore);
        w = b;
        break;
    }
    case Kind::OptionButton: {
        auto* b = new OptionButton(parent);
        b->setText(c.caption);
        b->setTransparent(c.transparent);
        setColours(b, QPalette::Window, back, QPalette::WindowText, fore);
        w = b;
        break;
    }
    case Kind::Frame: {
        auto* f = new Frame(parent);
        f->setText(c.caption);
        f->setTopTwips(c.top);
        setColours(f, QPalette::Window, back, QPalette::WindowText, fore);
        w = f;
        break;
    }
    case Kind::Image: {
        auto* i = new Image(parent);
        i->setPicture(c.picture, c.stretch);
        i->setBorder(c.border);
        w = i;
        break;
    }
    case Kind::Line:
        w = new Line(parent, QPoint(px(c.left), px(c.top)), QPoint(px(c.x2), px(c.y2)), c.lineWidth,
                     bgr(c.fore.value_or(0x00000000)));
        break;
    case Kind::VScrollBar: {
        auto* s = new ScrollBar(parent);
        s->setRange(0, qBound(0, c.max, 32767));
        s->setSingleStep(c.smallChange);
        s->setPageStep(c.largeChange);
        w = s;
        break;
    }
    }
    w->setObjectName(c.id());
    if (c.kind != Kind::Line)
        w->setGeometry(box);
    w->setFont(qtFont(c.font.value_or(Font{})));
    w->setEnabled(c.enabled);
    if (!c.visible)
        w->setVisible(false);
    return w;
}

} // namespace

// Builds the children of one container, back layer first, each layer in design order.
void PageWindow::build(const PageDesc& d, int parent, QWidget* into)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            const ControlDesc& c = d.controls[i];
            if (c.parent != parent || layer(c) != pass)
                continue;
            QWidget* w = makeControl(c, into);
            controls_.insert(w->objectName(), w);
            if (c.kind == Kind::Frame)
                build(d, int(i), w);
        }
    }
}

PageWindow::PageWindow(const PageDesc& d, Navigator* navigator) : QWidget(nullptr), navigator_(navigator)
{
    installAccessibility();
    setObjectName(d.name);
    setWindowTitle(d.caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (d.minMaxButtons)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, d.back.value_or(kButtonFace));
    setFont(qtFont(Font{}));

    const QSize client(px(d.clientWidth), px(d.clientHeight));
    if (d.border == Border::FixedSingle)
        setFixedSize(client);
    else
        resize(client);
    if (d.placement == Placement::Fixed) {
        setGeometry(QRect(QPoint(px(d.placeLeft), px(d.placeTop)), client));
    } else if (d.placement == Placement::Centred) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            move(avail.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    }

    build(d, -1, this);

    for (const ControlDesc& c : d.controls) {
        if (c.kind != Kind::VScrollBar || c.moves.isEmpty())
            continue;
        auto* bar = control<ScrollBar>(c.id());
        auto* frame = control<Frame>(c.moves);
        if (bar && frame) {
            connect(bar, &QScrollBar::valueChanged, frame, [frame](int v) { frame->setTopTwips(-v); });
            scrolls_.emplace_back(bar, frame);
        }
    }
    for (const Link& l : d.links) {
        if (QWidget* w = control(l.control)) {
            onClick(w, [this, target = l.target] { follow(target); });
            links_.insert(w);
        }
    }
    for (qsizetype i = 1; i < d.tabOrder.size(); ++i) {
        QWidget* a = control(d.tabOrder[i - 1]);
        QWidget* b = control(d.tabOrder[i]);
        if (a && b)
            setTabOrder(a, b);
    }
    for (const auto& wire : d.wiring)
        wire(*this);
}

void PageWindow::follow(const QString& target)
{
    if (navigator_)
        navigator_->follow(*this, target);
}

void PageWindow::conceal()
{
    const QPoint at = pos();
    hide();
    destroy(true, false);
    move(at);
}

bool PageWindow::focusNextPrevChild(bool next)
{
    if (!QWidget::focusNextPrevChild(next))
        return false;
    if (QWidget* f = focusWidget())
        bringIntoView(f);
    return true;
}

namespace {

// The part of a moving frame's container where the frame is on view: the container less the
// strips that lie in front of the frame across the control's columns (a top strip, a button bar).
// Scroll bars stand beside the frame and cover none of its rows.
QRect viewOf(const QWidget* frame, int left, int right)
{
    const QWidget* parent = frame->parentWidget();
    QRect view = parent->rect();
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(frame) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (!s || !s->isVisible() || qobject_cast<const QScrollBar*>(s))
            continue;
        const QRect g = s->geometry();
        if (g.right() < left || g.left() > right || !g.intersects(view))
            continue;
        if (g.center().y() < view.center().y())
            view.setTop(std::max(view.top(), g.bottom() + 1));
        else
            view.setBottom(std::min(view.bottom(), g.top() - 1));
    }
    return view;
}

} // namespace

// Moves the working scroll bar of the frame that holds the control just far enough to show it
// whole (its top, when it is taller than the view), so that the frame stays at minus the bar's
// value. A frame that no longer follows its bar is left where it is.
void PageWindow::bringIntoView(QWidget* control)
{
    for (const auto& [bar, frame] : scrolls_) {
        if (!frame->isAncestorOf(control) || !bar->isVisible() || !bar->isEnabled())
            continue;
        if (bar->value() != 0 && frame->topTwips() != -bar->value())
            return;
        const QRect at(control->mapTo(frame->parentWidget(), QPoint(0, 0)), control->size());
        const QRect view = viewOf(frame, at.left(), at.right());
        int shift = 0;
        if (at.top() < view.top())
            shift = view.top() - at.top();
        else if (at.bottom() > view.bottom())
            shift = std::max(view.bottom() - at.bottom(), view.top() - at.top());
        if (shift != 0)
            bar->setValue(std::clamp(-(frame->y() + shift) * kTwipsPerPixel, bar->minimum(), bar->maximum()));
        return;
    }
}

void PageWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (navigator_)
        navigator_->closed(*this);
}

} // namespace page
