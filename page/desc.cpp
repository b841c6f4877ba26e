#include "page/desc.h"

namespace page {

ControlDesc& ControlRef::desc() const { return page_->controls[std::size_t(i_)]; }

ControlRef ControlRef::caption(const QString& text) { desc().caption = text; return *this; }
ControlRef ControlRef::back(std::uint32_t bgr) { desc().back = bgr; return *this; }
ControlRef ControlRef::fore(std::uint32_t bgr) { desc().fore = bgr; return *this; }
ControlRef ControlRef::font(const QString& name, double points, unsigned style)
{
    desc().font = Font{name, points, style};
    return *this;
}
ControlRef ControlRef::hidden() { desc().visible = false; return *this; }
ControlRef ControlRef::disabled() { desc().enabled = false; return *this; }
ControlRef ControlRef::centred() { desc().align = Align::Center; return *this; }
ControlRef ControlRef::right() { desc().align = Align::Right; return *this; }
ControlRef ControlRef::transparent() { desc().transparent = true; return *this; }
ControlRef ControlRef::border() { desc().border = true; return *this; }
ControlRef ControlRef::picture(const QString& asset) { desc().picture = asset; return *this; }
ControlRef ControlRef::stretch() { desc().stretch = true; return *this; }
ControlRef ControlRef::max(int value) { desc().max = value; return *this; }
ControlRef ControlRef::steps(int small, int large)
{
    desc().smallChange = small;
    desc().largeChange = large;
    return *this;
}
ControlRef ControlRef::width(int lineWidth) { desc().lineWidth = lineWidth; return *this; }
ControlRef ControlRef::moves(const QString& frame) { desc().moves = frame; return *this; }
ControlRef ControlRef::over() { desc().over = true; return *this; }
ControlRef ControlRef::link(const QString& target)
{
    page_->links.push_back({id(), target});
    return *this;
}

ControlRef ControlRef::label(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::Label, n, i_, l, t, w, h); }
ControlRef ControlRef::button(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::CommandButton, n, i_, l, t, w, h); }
ControlRef ControlRef::textBox(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::TextBox, n, i_, l, t, w, h); }
ControlRef ControlRef::checkBox(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::CheckBox, n, i_, l, t, w, h); }
ControlRef ControlRef::option(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::OptionButton, n, i_, l, t, w, h); }
ControlRef ControlRef::frame(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::Frame, n, i_, l, t, w, h); }
ControlRef ControlRef::image(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::Image, n, i_, l, t, w, h); }
ControlRef ControlRef::vscroll(const QString& n, int l, int t, int w, int h) { return page_->add(Kind::VScrollBar, n, i_, l, t, w, h); }
ControlRef ControlRef::line(const QString& n, int x1, int y1, int x2, int y2)
{
    ControlRef r = page_->add(Kind::Line, n, i_, x1, y1, 0, 0);
    r.desc().x2 = x2;
    r.desc().y2 = y2;
    return r;
}

namespace {

QString kindPrefix(Kind k)
{
    switch (k) {
    case Kind::Label: return QStringLiteral("Label");
    case Kind::CommandButton: return QStringLiteral("Command");
    case Kind::TextBox: return QStringLiteral("Text");
    case Kind::CheckBox: return QStringLiteral("Check");
    case Kind::OptionButton: return QStringLiteral("Option");
    case Kind::Frame: return QStringLiteral("Frame");
    case Kind::Image: return QStringLiteral("Image");
    case Kind::Line: return QStringLiteral("Line");
    case Kind::VScrollBar: return QStringLiteral("VScroll");
    }
    return {};
}

} // namespace

ControlRef PageDesc::add(Kind kind, const QString& name, int parent, int l, int t, int w, int h)
{
    ControlDesc c;
    c.kind = kind;
    c.parent = parent;
    c.left = l;
    c.top = t;
    c.width = w;
    c.height = h;
    const qsizetype open = name.indexOf(u'(');
    if (open > 0 && name.endsWith(u')')) {
        c.name = name.left(open);
        c.index = name.mid(open + 1, name.size() - open - 2).toInt();
    } else if (name.isEmpty()) {
        // Numbers from 901 up stay clear of the design's own control numbers.
        do
            c.name = kindPrefix(kind) + QString::number(901 + freeNames_++);
        while (find(c.name) >= 0);
    } else {
        c.name = name;
    }
    if (kind == Kind::VScrollBar) {
        c.smallChange = 1;
        c.largeChange = 1;
    }
    controls.push_back(std::move(c));
    return ControlRef(this, int(controls.size()) - 1);
}

int PageDesc::find(const QString& id) const
{
    // "Name(3)" is member 3 of the array Name; compared by parts, without building each id.
    QStringView name = id;
    int index = -1;
    const qsizetype open = id.indexOf(u'(');
    if (open > 0 && id.endsWith(u')')) {
        name = QStringView(id).left(open);
        index = QStringView(id).mid(open + 1, id.size() - open - 2).toInt();
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].index == index && controls[i].name == name)
            return int(i);
    return -1;
}

ControlRef PageDesc::at(const QString& id)
{
    const int i = find(id);
    Q_ASSERT_X(i >= 0, "PageDesc::at", qPrintable(id));
    return ControlRef(this, i);
}

} // namespace page
