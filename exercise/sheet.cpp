#include "exercise/sheet.h"
#include "exercise/look.h"

namespace exercise {

page::ControlRef testSheet(page::PageDesc& d, const SheetFrame& s)
{
    auto f = d.frame(QStringLiteral("Frame1"), s.frame.left, s.frame.top, s.frame.width, s.frame.height).back(s.back);
    taskLabel(f, s.headingName, s.headingAt.left, s.headingAt.top, s.headingAt.width, s.headingAt.height,
              s.heading, s.headingFore);
    d.vscroll(QStringLiteral("VScroll1"), s.scroll.left, s.scroll.top, s.scroll.width, s.scroll.height)
        .max(s.scrollMax)
        .steps(1000, 1000)
        .moves(QStringLiteral("Frame1"));
    if (s.stripWidth > 0) {
        // Two unstretched 402 x 22 banners side by side, meeting with an overlap in the middle.
        auto strip = d.frame(s.stripName, 0, 0, s.stripWidth, 375).back(s.back).caption(s.stripCaption);
        strip.image(s.stripBanners.value(0), 0, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
        const int second = s.secondBannerLeft >= 0 ? s.secondBannerLeft : s.stripWidth - 6030;
        strip.image(s.stripBanners.value(1), second, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
    }
    auto bar = d.frame(s.barName, s.bar.left, s.bar.top, s.bar.width, s.bar.height).back(s.back);
    const Place banner = s.barPicture.width != 0 ? s.barPicture : Place{0, 0, s.bar.width, s.bar.height};
    if (banner.width > 0)
        bar.image(s.barBanner, banner.left, banner.top, banner.width, banner.height)
            .picture(QStringLiteral("banner_585x41"))
            .stretch();
    for (const NavButton& b : s.buttons)
        bar.button(b.name, b.left, s.buttonTop, b.width, s.buttonHeight).caption(b.caption).back(0x0000FF00).link(b.target);
    return f;
}

} // namespace exercise
