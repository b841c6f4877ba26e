#pragma once
// The three-button set: a multiple-choice item made of single option buttons, not an option
// array, each with its own verdict label. The choosing click of any of them disables the others
// for the rest of the run and shows the chosen button's label; no label of the set is ever hidden,
// so only the label of the first choice can be shown.
//
// On a graded sheet only the right button scores: its first click adds the set's points, and a
// later click of it (its mark cleared by a choice elsewhere on the page, then chosen again) nets
// nothing. A wrong button never costs, then or later.
//
// The buttons lie in their frame's one exclusive group with every other option of the page; a
// click is the moment a button becomes chosen, as with option sets.
#include <QString>
#include <QStringList>
#include <vector>

#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

struct SingleButton {
    QString button;
    QString label;  // its verdict label; "правильно" marks the right button
};

struct ThreeButtons {
    std::vector<SingleButton> buttons;
    int points = 0;  // what the right button adds on a graded sheet, 0 elsewhere
};
void bind(page::PageWindow& page, const ThreeButtons& set);

// The set laid out in the sheets' way and bound: the buttons stacked at their Tops on the
// frame's colour, each with its hidden verdict label level with it at labelLeft.
struct ButtonItem {
    QStringList buttons;   // "Option7", "Option8", "Option9"
    QStringList labels;    // "p921", "n922", "n923"
    QStringList captions;
    int right = 0;         // position of the right button in the lists
    int left = 0;
    std::vector<int> tops;
    int width = 0;         // up to 120 before the labels unless given
    int height = 255;
    int labelLeft = 0;
};
void threeButtons(page::ControlRef frame, const ButtonItem& item, int points = 0);

} // namespace exercise
