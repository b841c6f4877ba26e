#include "page/controls.h"
#include "page/pictures.h"
#include "page/units.h"
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QPaintEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include "page/fonts.h"
#include <limits>

namespace page {

namespace {

Qt::Alignment horizontal(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

void drawBevel(QPainter& p, QRect r, bool sunken)
{
    const QColor light(255, 255, 255), mid(160, 160, 160), dark(64, 64, 64);
    r.adjust(0, 0, -1, -1);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(mid);
    const QRect in = r.adjusted(1, 1, -1, -1);
    if (sunken) {
        p.drawLine(in.topLeft(), in.topRight());
        p.drawLine(in.topLeft(), in.bottomLeft());
    } else {
        p.drawLine(in.bottomLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomRight());
    }
}

const QColor kGreyText(128, 128, 128);

// A caption read aloud has changed; told only while assistive technology listens.
void tellNameChanged(QWidget* w)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent e(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

} // namespace

// ---- WrappedCaption ----

WrappedCaption::WrappedCaption() = default;
WrappedCaption::~WrappedCaption() = default;

namespace {

// The pages wrap their captions at blanks, or inside a word too long for a line; every blank of
// the caption is kept, line breaks included.
std::unique_ptr<QTextLayout> layOut(const QString& text, const QFont& font, int width, Qt::Alignment h, qreal* height)
{
    auto layout = std::make_unique<QTextLayout>(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QChar::LineSeparator), font);
    QTextOption opt(h);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(opt);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    if (height)
        *height = y;
    return layout;
}

} // namespace

const QTextLayout& WrappedCaption::laidOut(const QString& text, const QFont& font, int width, Qt::Alignment h)
{
    if (!layout_ || text != text_ || font != font_ || width != width_ || h != align_) {
        text_ = text;
        font_ = font;
        width_ = width;
        align_ = h;
        layout_ = layOut(text, font, width_, h, &height_);
    }
    return *layout_;
}

void WrappedCaption::draw(QPainter& p, const QRect& r, const QString& text, const QFont& font, Qt::Alignment h, bool vcentre)
{
    laidOut(text, font, r.width(), h);
    qreal y = r.top();
    if (vcentre)
        y += (r.height() - height_) / 2;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    layout_->draw(&p, QPointF(r.left(), y));
    p.restore();
}

std::vector<QRectF> runRects(const QString& caption, const QFont& font, int width, const std::vector<Run>& runs)
{
    // Each CR LF is one line break in the layout.
    const auto at = [&caption](int i) { return i - int(caption.left(i).count(QStringLiteral("\r\n"))); };
    const auto layout = layOut(caption, font, width, Qt::AlignLeft, nullptr);
    std::vector<QRectF> out;
    for (const Run& run : runs) {
        const int start = at(run.from), end = at(run.from + run.length);
        const QTextLine line = layout->lineForTextPosition(start);
        if (!line.isValid() || end > line.textStart() + line.textLength()) {
            out.emplace_back();
            continue;
        }
        const qreal x1 = line.cursorToX(start), x2 = line.cursorToX(end);
        out.emplace_back(x1, line.y(), x2 - x1, line.height());
    }
    return out;
}

// ---- Label ----

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& t)
{
    if (t == text_)
        return;
    text_ = t;
    update();
    tellNameChanged(this);
}

void Label::setAlignment(Align a) { align_ = a; update(); }
void Label::setTransparent(bool t) { transparent_ = t; update(); }
void Label::setBorder(bool b) { border_ = b; update(); }

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), palette().color(QPalette::Window));
    QRect r = rect();
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(2, 1, -2, -1);
    }
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : kGreyText);
    caption_.draw(p, r, text_, font(), horizontal(align_), false);
}

QRect Label::spanRect(int from, int length) const
{
    QRect r = rect();
    if (border_)
        r.adjust(2, 1, -2, -1);
    const QTextLayout& layout = caption_.laidOut(text_, font(), r.width(), horizontal(align_));
    // The layout holds one character for each "\r\n" of the caption.
    const int pairs = int(text_.left(from).count(QStringLiteral("\r\n")));
    from -= pairs;
    length -= int(text_.mid(from + pairs, length).count(QStringLiteral("\r\n")));
    if (length <= 0)
        return {};
    const QTextLine line = layout.lineForTextPosition(from + length - 1);
    if (!line.isValid())
        return {};
    const int start = qMax(from, line.textStart()), end = from + length;
    const qreal x1 = line.cursorToX(start), x2 = line.cursorToX(end);
    return QRectF(r.left() + x1, r.top() + line.y(), x2 - x1, line.height()).toAlignedRect();
}

void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// ---- CommandButton ----

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const bool sunken = isDown();
    drawBevel(p, rect(), sunken);
    QRect r = rect().adjusted(3, 2, -3, -2);
    if (sunken)
        r.translate(1, 1);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : kGreyText);
    caption_.draw(p, r, text(), font(), Qt::AlignHCenter, true);
    if (hasFocus()) {
        QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(true);
    setTextMargins(1, 0, 1, 0);
}

// ---- CheckBox and OptionButton ----

namespace {

template <class Button>
void paintChoice(Button* b, QStyle::PrimitiveElement indicator, WrappedCaption& caption)
{
    QPainter p(b);
    if (b->autoFillBackground())
        p.fillRect(b->rect(), b->palette().color(QPalette::Window));
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (b->isDown())
        opt.state |= QStyle::State_Sunken;
    const int side = 13;
    opt.rect = QRect(1, (b->height() - side) / 2, side, side);
    b->style()->drawPrimitive(indicator, &opt, &p, b);
    const QRect text = b->rect().adjusted(side + 5, 0, -1, 0);
    p.setPen(b->isEnabled() ? b->palette().color(QPalette::WindowText) : kGreyText);
    caption.draw(p, text, b->text(), b->font(), Qt::AlignLeft, true);
}

} // namespace

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void CheckBox::paintEvent(QPaintEvent*) { paintChoice(this, QStyle::PE_IndicatorCheckBox, caption_); }

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void OptionButton::paintEvent(QPaintEvent*) { paintChoice(this, QStyle::PE_IndicatorRadioButton, caption_); }

// ---- Frame ----

Frame::Frame(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Frame::setText(const QString& t)
{
    text_ = t;
    update();
    tellNameChanged(this);
}

void Frame::setTopTwips(int t)
{
    topTwips_ = t;
    move(x(), px(t));
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int captionH = text_.isEmpty() ? 0 : fm.height();
    const int lineY = captionH / 2;
    const QRect r = rect().adjusted(0, lineY, -1, -1);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!text_.isEmpty()) {
        const int w = qMin(fm.horizontalAdvance(text_), width() - 8);
        const QRect cap(6, 0, w + 2, captionH);
        p.fillRect(cap, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.setClipRect(cap);
        p.drawText(cap.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
    }
}

// ---- Image ----

Image::Image(QWidget* parent) : QWidget(parent) {}

Image::~Image() = default;

void Image::setPicture(const QString& asset, bool stretch)
{
    asset_ = asset;
    stretch_ = stretch;
    isText_ = Pictures::isText(asset);
    pixmap_ = QPixmap();
    text_.reset();
    plain_.clear();
    update();
}

void Image::setBorder(bool b) { border_ = b; update(); }

QString Image::plainText() const
{
    if (isText_ && plain_.isEmpty()) {
        QTextDocument doc;
        doc.setHtml(Pictures::textOf(asset_));
        plain_ = doc.toPlainText();
    }
    return plain_;
}

// Text is laid out once, at the first paint, and drawn only where the page shows it.
QTextDocument* Image::textDocument()
{
    if (!text_)
        text_ = Pictures::layOut(asset_, innerSize(size(), border_).width());
    return text_.get();
}

int Image::textHeight()
{
    return isText_ ? qCeil(textDocument()->size().height()) : 0;
}

void Image::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect inner(border_ ? QPoint(1, 1) : QPoint(0, 0), innerSize(size(), border_));
    if (!asset_.isEmpty()) {
        p.save();
        p.setClipRect(inner);
        if (isText_) {
            QTextDocument* text = textDocument();
            p.translate(inner.topLeft());
            text->drawContents(&p, QRectF(e->rect().translated(-inner.topLeft())).intersected(QRectF(QPointF(0, 0), inner.size())));
        } else {
            if (pixmap_.isNull())
                pixmap_ = Pictures::pixmap(asset_, Pictures::drawSize(asset_, inner.size(), stretch_));
            p.drawPixmap(inner.topLeft(), pixmap_);
        }
        p.restore();
    }
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// ---- Line ----

Line::Line(QWidget* parent, QPoint a, QPoint b, int width, QColor colour)
    : QWidget(parent), a_(a), b_(b), width_(qMax(1, width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    const QRect box = QRect(a, b).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a_ - pos(), b_ - pos());
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

// ---- helpers ----

void onClick(QWidget* control, const std::function<void()>& f)
{
    if (auto* l = qobject_cast<Label*>(control))
        QObject::connect(l, &Label::clicked, l, f);
    else if (auto* i = qobject_cast<Image*>(control))
        QObject::connect(i, &Image::clicked, i, f);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        QObject::connect(b, &QAbstractButton::clicked, b, [f](bool) { f(); });
}

namespace {

QPalette::ColorRole backRole(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control))
        return QPalette::Base;
    if (qobject_cast<const QPushButton*>(control))
        return QPalette::Button;
    return QPalette::Window;
}

} // namespace

std::uint32_t backOf(const QWidget* control) { return toBgr(control->palette().color(backRole(control))); }

void setBack(QWidget* control, std::uint32_t bgr)
{
    QPalette pal = control->palette();
    pal.setColor(backRole(control), page::bgr(bgr));
    control->setPalette(pal);
}

QString captionOf(const QWidget* control)
{
    if (auto* l = qobject_cast<const Label*>(control))
        return l->text();
    if (auto* fr = qobject_cast<const Frame*>(control))
        return fr->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (auto* t = qobject_cast<const QLineEdit*>(control))
        return t->text();
    return {};
}

} // namespace page
