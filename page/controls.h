#pragma once
// The controls of a page, drawn the way the textbook's pages look: labels that wrap and keep
// their blanks, flat coloured buttons, frames with a caption in their top edge, pictures,
// lines, check boxes and option buttons whose captions wrap in their width.
#include <QCheckBox>
#include <QMetaMethod>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>

class QTextDocument;
class QTextLayout;

#include "page/desc.h"

namespace page {

// A caption laid out for drawing in a width; laid out again only when its text, font, width
// or alignment changes.
class WrappedCaption {
public:
    WrappedCaption();
    ~WrappedCaption();
    void draw(QPainter& p, const QRect& r, const QString& text, const QFont& font, Qt::Alignment h, bool vcentre);
    // The caption laid out in a width, as draw lays it out (and keeps it for drawing).
    const QTextLayout& laidOut(const QString& text, const QFont& font, int width, Qt::Alignment h);
private:
    QString text_;
    QFont font_;
    int width_ = -1;
    Qt::Alignment align_;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
};

// Where runs of a caption's characters, each [from, from + length), stand once a label or a caption
// of this width lays it out from its top left corner, as WrappedCaption does, in pixels; an empty
// rectangle for a run that does not lie on one line. The caption is laid out once for all runs.
struct Run {
    int from = 0, length = 0;
};
std::vector<QRectF> runRects(const QString& caption, const QFont& font, int width, const std::vector<Run>& runs);

// The system face of buttons, frames and windows that give no colour of their own.
constexpr std::uint32_t kButtonFace = 0x00F0F0F0;

class Label : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Label(QWidget* parent);
    QString text() const { return text_; }
    void setText(const QString& t);
    void setAlignment(Align a);
    void setTransparent(bool t);
    bool isTransparent() const { return transparent_; }
    void setBorder(bool b);
    // Where the caption's characters from .. from + length - 1 stand, as the label draws them;
    // where they run over a line break, the part on the line of the last of them.
    QRect spanRect(int from, int length) const;
    // Whether a click on the label does anything; click() does what a click does.
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }
    void click() { emit clicked(); }
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
private:
    QString text_;
    Align align_ = Align::Left;
    bool transparent_ = false;
    bool border_ = false;
    bool pressed_ = false;
    mutable WrappedCaption caption_;  // laid out once, for drawing and for spanRect
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    WrappedCaption caption_;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
};

// Check box and option button: the indicator at the left, the caption wrapped beside it;
// the whole rectangle takes the click.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    void setTransparent(bool t) { setAutoFillBackground(!t); }
protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
private:
    WrappedCaption caption_;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    void setTransparent(bool t) { setAutoFillBackground(!t); }
protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click never takes the choice off an option, even one alone in its container.
    void nextCheckState() override { if (!isChecked()) setChecked(true); }
private:
    WrappedCaption caption_;
};

class Frame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Frame(QWidget* parent);
    QString text() const { return text_; }
    void setText(const QString& t);
    // The frame's Top in twips, as the page scroll sets it.
    int topTwips() const { return topTwips_; }
    void setTopTwips(int t);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString text_;
    int topTwips_ = 0;
};

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    ~Image() override;
    void setPicture(const QString& asset, bool stretch);
    QString picture() const { return asset_; }
    // A text picture draws typeset text; plainText() is that text.
    bool isText() const { return isText_; }
    QString plainText() const;
    bool isStretched() const { return stretch_; }
    bool hasBorder() const { return border_; }
    void setBorder(bool b);
    // How far down a text picture's text reaches, in pixels, laid out in its width; 0 for a drawing.
    int textHeight();
    // The box a picture is drawn in: the control less its border.
    static QSize innerSize(QSize box, bool border) { return border ? box - QSize(2, 2) : box; }
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Image::clicked)); }
    void click() { emit clicked(); }
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
private:
    QTextDocument* textDocument();
    QString asset_;
    bool stretch_ = false;
    bool border_ = false;
    bool pressed_ = false;
    bool isText_ = false;
    QPixmap pixmap_;
    std::unique_ptr<QTextDocument> text_;
    mutable QString plain_;  // the text picture's text, once asked for
};

// A line from one point to another; it takes no clicks.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, QPoint a, QPoint b, int width, QColor colour);
    QPoint from() const { return a_; }
    QPoint to() const { return b_; }
    int penWidth() const { return width_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPoint a_, b_;
    int width_;
};

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent);
};

// Calls f on every click of a label, picture or button.
void onClick(QWidget* control, const std::function<void()>& f);

// The caption or text of a label, frame, button, check box, option button or text box.
QString captionOf(const QWidget* control);

// A control's background colour (BackColor) as 0xBBGGRR: the Base of a text box, the Button of a
// command button, the Window of every other control.
std::uint32_t backOf(const QWidget* control);
void setBack(QWidget* control, std::uint32_t bgr);

} // namespace page
