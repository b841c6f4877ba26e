#pragma once
// The frame of a test sheet: the content frame that holds the items, the page scroll that moves
// it, the top strip with its two banners and the button bar with its navigation buttons; the top
// strip, scroll bar and button bar lie in front of the content frame and do not move. And the
// parts of a test menu: its button bar and variant labels.
#include <QString>
#include <QStringList>
#include <vector>

#include "exercise/score.h"
#include "page/desc.h"

namespace exercise {

struct NavButton {
    QString name, caption;
    int left = 0, width = 0;
    QString target;
};

struct SheetFrame {
    Place frame;             // the content frame at its design place
    Place scroll;            // the page scroll
    int scrollMax = 32767;
    int stripWidth = 0;      // the top strip's width; 0 for none
    Place bar;               // the button bar
    int buttonTop = 0;       // the buttons' Top in the bar
    std::vector<NavButton> buttons;
    QString heading;         // the heading label's caption, bold 9.75 pt, transparent
    Place headingAt;
    std::uint32_t back = 0x0080C0FF;  // content frame and button bar
    // Where a sheet has its own: the names of the heading label, top strip and button bar, the
    // heading's colour, the buttons' height, the second banner's Left in the top strip and the
    // place of the banner in the bar (the whole bar when its width is 0, none when it is below 0).
    QString headingName = {};
    std::uint32_t headingFore = 0x00000000;
    QString stripName = QStringLiteral("Frame3"), barName = QStringLiteral("Frame2");
    int buttonHeight = 375;
    int secondBannerLeft = -1;  // flush with the strip's right edge unless given
    Place barPicture = {};
    // The names of the strip's two banners and of the bar's, and the strip's caption (covered by
    // its banners), where the sheet has them.
    QStringList stripBanners = {};
    QString barBanner = {};
    QString stripCaption = {};
    // A sheet without a top strip that carries its banner pair at the top of the content frame,
    // scrolling with it: the two banners' names (the second at secondBannerLeft).
    QStringList frameBanners = {};
    std::uint32_t buttonBack = 0x0000FF00;  // the navigation buttons' green
};

// Adds the sheet's frame to the page and returns its content frame, Frame1.
page::ControlRef testSheet(page::PageDesc& d, const SheetFrame& s);

// A button bar at the foot of a test sheet or test menu: a frame over a stretched banner, with
// green navigation buttons.
struct ButtonBar {
    QString name = QStringLiteral("Frame2");
    Place at;
    Place banner = {};  // the whole bar when its width is 0, none when it is below 0
    int buttonTop = 0, buttonHeight = 375;
    std::vector<NavButton> buttons;
    std::uint32_t back = 0x0080C0FF;
    QString bannerName = {};  // a free name unless given
    std::uint32_t buttonBack = 0x0000FF00;
};
page::ControlRef buttonBar(page::PageDesc& d, const ButtonBar& bar);
// The same bar inside another frame, where a sheet nests it.
page::ControlRef buttonBar(page::ControlRef parent, const ButtonBar& bar);

// A variant label of a test menu: a bordered menu label, bold 12 pt, that shows one test sheet.
page::ControlRef variantLabel(page::ControlRef frame, const QString& name, const Place& at, const QString& caption,
                              std::uint32_t back, const QString& sheet);

} // namespace exercise
