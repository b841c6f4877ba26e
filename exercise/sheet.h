#pragma once
// The frame of a test sheet: the content frame that holds the items, the page scroll that moves
// it, the top strip with its two banners and the button bar with its navigation buttons; the top
// strip, scroll bar and button bar lie in front of the content frame and do not move.
#include <QString>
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
    // Where a sheet names or places its parts otherwise.
    QString headingName;              // a free name unless given
    std::uint32_t headingFore = 0x00000000;
    QString stripLeftName, stripRightName;  // the two banners of the top strip
    int stripRightLeft = -1;                // the right banner's Left; flush right unless given
    QString barPicture;                     // the banner behind the button bar
    int barPictureWidth = 0;                // the bar's width unless given; < 0 for a bar without one
    std::uint32_t buttonBack = 0x0000FF00;
    QString stripName = QStringLiteral("Frame3"), stripCaption;
    QString barName = QStringLiteral("Frame2");
    int barPictureHeight = 0;               // the bar's height unless given
};

// Adds the sheet's frame to the page and returns its content frame, Frame1.
page::ControlRef testSheet(page::PageDesc& d, const SheetFrame& s);

} // namespace exercise
