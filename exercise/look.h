#pragma once
// The look the test sheets share: colours, fonts and the plain controls of an item.
#include <QString>
#include <cstdint>

#include "page/desc.h"

namespace exercise {

// Colours, 0xBBGGRR.
constexpr std::uint32_t kSheetBack = 0x0080C0FF;    // light orange of a test sheet's content frame
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kCheckBack = 0x008080FF;    // light red of a check button
constexpr std::uint32_t kLightYellow = 0x0080FFFF;  // answers label, score and grade boxes

// "MS Sans Serif" 9.75 pt bold: task labels, verdict labels, answer boxes.
page::Font boldFont();

// The background a control placed directly in this frame shows behind it.
std::uint32_t backOfFrame(page::ControlRef frame);

// A task label, hint or prompt: bold 9.75 pt on a transparent background.
page::ControlRef taskLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                           const QString& caption, std::uint32_t fore = 0x00000000);

// An item's task label, above what it asks: at the item's own Left unless it stands apart.
struct Task {
    QString label;
    int top = 0, width = 0, height = 255;
    QString caption;
    int left = -1;  // the label's Left where it is not the item's
};
page::ControlRef taskLabel(page::ControlRef frame, const Task& task, int itemLeft);

// An answer box: a single-line text box, bold 9.75 pt, empty, 285 high unless given.
page::ControlRef answerBox(page::ControlRef frame, const QString& name, int left, int top, int width, int height = 285);

// A check button: light red, 375 high, "Перевірити" unless given.
page::ControlRef checkButton(page::ControlRef frame, const QString& name, int left, int top, int width,
                             const QString& caption = QStringLiteral("Перевірити"));

} // namespace exercise
