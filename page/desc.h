#pragma once
// A page's design description: the window and its tree of controls, in twips and 0xBBGGRR,
// with the links and mechanisms bound to them. One builder turns it into a window.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace page {

class PageWindow;

enum class Kind { Label, CommandButton, TextBox, CheckBox, OptionButton, Frame, Image, Line, VScrollBar };
enum class Align { Left, Right, Center };
enum class Border { Sizable, FixedSingle };
enum class Placement { Default, Fixed, Centred };

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    unsigned style = Regular;
};

struct ControlDesc {
    Kind kind = Kind::Label;
    QString name;
    int index = -1;   // member of a control array when >= 0
    int parent = -1;  // index of the containing frame in PageDesc::controls; -1 is the page itself
    int left = 0, top = 0, width = 0, height = 0;  // a line's first point is (left, top)
    int x2 = 0, y2 = 0;                            // a line's second point
    QString caption;                               // Caption, or Text of a text box
    std::optional<std::uint32_t> back, fore;
    std::optional<Font> font;
    bool visible = true;
    bool enabled = true;
    Align align = Align::Left;
    bool transparent = false;
    bool border = false;
    QString picture;
    bool stretch = false;
    int max = 32767, smallChange = 1, largeChange = 1;
    int lineWidth = 1;
    QString moves;  // a scroll bar's content frame
    bool over = false;  // a label, picture or line in front of the others of its container

    QString id() const { return index < 0 ? name : name + u'(' + QString::number(index) + u')'; }
};

// A run of n blanks, for captions padded to sit roughly centred in a frame's top edge.
inline QString blanks(int n) { return QString(n, u' '); }

struct Link {
    QString control;  // id of the clicked control
    QString target;   // page shown
};

struct PageDesc;

// A handle on one control of a description being written; setters chain.
class ControlRef {
public:
    ControlRef(PageDesc* page, int i) : page_(page), i_(i) {}

    ControlRef caption(const QString& text);
    ControlRef text(const QString& text) { return caption(text); }
    ControlRef back(std::uint32_t bgr);
    ControlRef fore(std::uint32_t bgr);
    ControlRef font(const QString& name, double points, unsigned style = Regular);
    ControlRef hidden();
    ControlRef disabled();
    ControlRef centred();
    ControlRef right();
    ControlRef transparent();
    ControlRef border();
    ControlRef picture(const QString& asset);
    ControlRef stretch();
    ControlRef max(int value);
    ControlRef steps(int small, int large);
    ControlRef width(int lineWidth);
    ControlRef moves(const QString& frame);
    ControlRef over();
    ControlRef link(const QString& target);

    // Children of a frame.
    ControlRef label(const QString& name, int l, int t, int w, int h);
    ControlRef button(const QString& name, int l, int t, int w, int h);
    ControlRef textBox(const QString& name, int l, int t, int w, int h);
    ControlRef checkBox(const QString& name, int l, int t, int w, int h);
    ControlRef option(const QString& name, int l, int t, int w, int h);
    ControlRef frame(const QString& name, int l, int t, int w, int h);
    ControlRef image(const QString& name, int l, int t, int w, int h);
    ControlRef line(const QString& name, int x1, int y1, int x2, int y2);
    ControlRef vscroll(const QString& name, int l, int t, int w, int h);

    ControlDesc& desc() const;
    QString id() const { return desc().id(); }
    int index() const { return i_; }
    PageDesc& page() const { return *page_; }

private:
    PageDesc* page_;
    int i_;
};

struct PageDesc {
    QString name;
    QString caption;
    int clientWidth = 0, clientHeight = 0;
    Border border = Border::Sizable;
    bool minMaxButtons = true;
    Placement placement = Placement::Default;
    int placeLeft = 0, placeTop = 0;  // client area's corner on the screen, for a fixed placement
    std::optional<std::uint32_t> back;
    std::vector<ControlDesc> controls;
    std::vector<Link> links;
    QStringList tabOrder;  // controls in their keyboard focus order, where a page gives one
    std::vector<std::function<void(PageWindow&)>> wiring;  // mechanisms bound to the built window

    PageDesc(QString n, QString c, int w, int h)
        : name(std::move(n)), caption(std::move(c)), clientWidth(w), clientHeight(h) {}

    PageDesc& fixedBorder() { border = Border::FixedSingle; minMaxButtons = false; return *this; }
    PageDesc& background(std::uint32_t bgr) { back = bgr; return *this; }
    PageDesc& placedAt(int l, int t) { placement = Placement::Fixed; placeLeft = l; placeTop = t; return *this; }
    PageDesc& centred() { placement = Placement::Centred; return *this; }
    PageDesc& wire(std::function<void(PageWindow&)> f) { wiring.push_back(std::move(f)); return *this; }

    // Controls placed on the page itself. A name "Image2(1)" is member 1 of the array Image2; an empty
    // name gives the control a free one of its kind ("Label901"), for decoration no handler needs.
    ControlRef add(Kind kind, const QString& name, int parent, int l, int t, int w, int h);
    ControlRef label(const QString& name, int l, int t, int w, int h) { return add(Kind::Label, name, -1, l, t, w, h); }
    ControlRef button(const QString& name, int l, int t, int w, int h) { return add(Kind::CommandButton, name, -1, l, t, w, h); }
    ControlRef frame(const QString& name, int l, int t, int w, int h) { return add(Kind::Frame, name, -1, l, t, w, h); }
    ControlRef image(const QString& name, int l, int t, int w, int h) { return add(Kind::Image, name, -1, l, t, w, h); }
    ControlRef vscroll(const QString& name, int l, int t, int w, int h) { return add(Kind::VScrollBar, name, -1, l, t, w, h); }

    // The control with this id, or -1.
    int find(const QString& id) const;
    // A handle on the control with this id, which must have been added.
    ControlRef at(const QString& id);

private:
    int freeNames_ = 0;  // free names handed out so far
};

} // namespace page
