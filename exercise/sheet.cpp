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
    if (!s.frameBanners.isEmpty()) {
        f.image(s.frameBanners.value(0), 0, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
        f.image(s.frameBanners.value(1), s.secondBannerLeft, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
    }
    if (s.stripWidth > 0) {
        // Two unstretched 402 x 22 banners side by side, meeting with an overlap in the middle.
        auto strip = d.frame(s.stripName, 0, 0, s.stripWidth, 375).back(s.back).caption(s.stripCaption);
        strip.image(s.stripBanners.value(0), 0, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
        const int second = s.secondBannerLeft >= 0 ? s.secondBannerLeft : s.stripWidth - 6030;
        strip.image(s.stripBanners.value(1), second, 0, 6030, 330).picture(QStringLiteral("banner_402x22"));
    }
    buttonBar(d, {s.barName, s.bar, s.barPicture, s.buttonTop, s.buttonHeight, s.buttons, s.back, s.barBanner,
                  s.buttonBack});
    return f;
}

namespace {

page::ControlRef fillBar(page::ControlRef bar, const ButtonBar& b)
{
    bar.back(b.back);
    const Place banner = b.banner.width != 0 ? b.banner : Place{0, 0, b.at.width, b.at.height};
    if (banner.width > 0)
        bar.image(b.bannerName, banner.left, banner.top, banner.width, banner.height)
            .picture(QStringLiteral("banner_585x41"))
            .stretch();
    for (const NavButton& n : b.buttons)
        bar.button(n.name, n.left, b.buttonTop, n.width, b.buttonHeight).caption(n.caption).back(b.buttonBack).link(n.target);
    return bar;
}

} // namespace

page::ControlRef buttonBar(page::PageDesc& d, const ButtonBar& b)
{
    return fillBar(d.frame(b.name, b.at.left, b.at.top, b.at.width, b.at.height), b);
}

page::ControlRef buttonBar(page::ControlRef parent, const ButtonBar& b)
{
    return fillBar(parent.frame(b.name, b.at.left, b.at.top, b.at.width, b.at.height), b);
}

page::ControlRef variantLabel(page::ControlRef frame, const QString& name, const Place& at, const QString& caption,
                              std::uint32_t back, const QString& sheet)
{
    return frame.label(name, at.left, at.top, at.width, at.height)
        .caption(caption)
        .back(back)
        .font(QStringLiteral("MS Sans Serif"), 12, page::Bold)
        .border()
        .link(sheet);
}

} // namespace exercise
