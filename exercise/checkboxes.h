#pragma once
// Verdict check boxes: each statement of a multiple-answer item is a check box with its own
// verdict label. Every click, ticking and unticking alike, shows the box's label, which stays
// shown for the run; nothing reads the tick.
#include <QString>
#include <vector>

#include "exercise/look.h"
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

// How a graded sheet scores its check boxes.
enum class BoxScoring {
    // A right statement adds its points on its first click only; a wrong one takes them off on
    // every click, never below 0 (unticking a wrong box costs again).
    RightOnceWrongEvery,
    // Every box changes the score on its first click only: a right one adds its points, a wrong
    // one takes them off, never below 0; later clicks, ticking or unticking, leave it alone.
    FirstClickOnly,
};

struct VerdictBox {
    QString box;
    QString label;  // its verdict label; "правильно" marks a statement that belongs to the answer
};

struct CheckBoxes {
    std::vector<VerdictBox> boxes;
    int points = 0;  // per box on a graded sheet, 0 elsewhere
    BoxScoring scoring = BoxScoring::RightOnceWrongEvery;
};
void bind(page::PageWindow& page, const CheckBoxes& item);

// One multiple-answer item laid out and bound: boxes "Check<n>" from firstBox on, stacked at
// their Tops on the frame's colour, each with its verdict label named by the item and the box's
// position ("p71", "n73" ...).
struct Statement {
    QString caption;
    int top = 0;
    bool right = false;
    int height = 255;
    int labelTop = -1;   // the box's Top unless given
    int labelLeft = -1;  // the item's unless given
    // The box's and the label's names where the page numbers them otherwise ("Check8",
    // "Check7(0)", "p701").
    QString box = {};
    QString label = {};
};
struct CheckItem {
    int item = 0;
    int firstBox = 1;
    int left = 0, width = 0;
    int labelLeft = 0;
    std::vector<Statement> statements;
    BoxScoring scoring = BoxScoring::RightOnceWrongEvery;
};
void checkBoxes(page::ControlRef frame, const CheckItem& item, int points = 0);

// A multiple-answer item under its task label: the label, then the statements stacked from 105
// below it `gap` apart, each as high as its own height (their Tops are set here); returns the Top
// 240 below the last.
int checkTask(page::ControlRef frame, const Task& task, CheckItem item, int gap = 75, int points = 0);

} // namespace exercise
