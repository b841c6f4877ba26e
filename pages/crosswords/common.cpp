#include "app/registry.h"
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

const Chain& chain()
{
    static const Chain c({u"Kroswordu"_s, u"Kroswordu1"_s, u"Kroswordu2"_s, u"Kroswordu3"_s, u"Kroswordu4"_s,
                          u"Kroswordu5"_s});
    return c;
}

ControlRef crosswordPage(PageDesc& d, const PageLook& look, Names& names)
{
    auto f = d.frame(u"Frame1"_s, look.frameLeft, 0, look.frameW, look.frameH).back(0x0080FF80);
    f.label(look.headingName.isEmpty() ? names.nextLabel() : look.headingName, look.headingLeft, look.headingTop,
            1695, 495)
        .caption(u"Кросворди"_s)
        .fore(0x00FF0000)
        .font(u"Monotype Corsiva"_s, 18, Bold | Italic)
        .transparent();

    auto bar = d.frame(u"Frame2"_s, 0, look.barTop, d.clientWidth, look.barH).back(0x0080FF80);
    const int t = look.barControlsTop;
    chain().arrows(bar, d.name, {u"Image1"_s, look.backLeft, t, 1365, 465}, {u"Image6"_s, look.nextLeft, t, 1485, 435});
    bar.button(u"Command2"_s, look.contentsLeft, t, 1335, 375).caption(u"Зміст "_s).back(0x00FFC0C0).link(u"Smict"_s);

    if (look.scrollMax > 0)
        d.vscroll(u"VScroll1"_s, look.scrollLeft, look.scrollTop, 255, look.scrollH)
            .max(look.scrollMax)
            .steps(1000, 1000)
            .moves(u"Frame1"_s);
    return f;
}

ControlRef note(ControlRef frame, const QString& name, int l, int t, int w, int h, const QString& text, double points,
                unsigned style)
{
    return frame.label(name, l, t, w, h).caption(text).font(u"MS Sans Serif"_s, points, style).transparent();
}

void registerPages(app::Registry& r)
{
    r.add(u"Kroswordu"_s, kroswordu);
    r.add(u"Kroswordu1"_s, kroswordu1);
    r.add(u"Kroswordu2"_s, kroswordu2);
    r.add(u"Kroswordu3"_s, kroswordu3);
    r.add(u"Kroswordu4"_s, kroswordu4);
    r.add(u"Kroswordu5"_s, kroswordu5);
}

} // namespace pages::crosswords
