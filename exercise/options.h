#pragma once
// Option sets: one multiple-choice item, an indexed array of option buttons, each with its own
// verdict label. All option buttons placed directly in one frame form one exclusive group (the
// toolkit groups them by their parent), whatever set they belong to: a choice anywhere clears the
// mark of the option chosen before, and that set keeps its verdict label and its locks.
//
// The set's click is the moment an option becomes chosen, by mouse or keyboard; a click on the
// option that is chosen already is no new choice. An option whose mark another set cleared can be
// chosen again, and that is a new click of its set.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "exercise/look.h"
#include "exercise/verdict.h"
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

enum class Choice {
    Free,     // the choice may change; the verdict follows the latest choice
    LockOut,  // the choosing click disables the set's other options for the rest of the run
};

// Binding of one option set to a built page.
struct OptionSet {
    QString array;                                // the option array, "Option3"
    std::vector<std::pair<int, QString>> labels;  // Index -> the verdict label bound to it
    Choice choice = Choice::LockOut;
    // Points P on a graded sheet (0 elsewhere): the set's first click earns P when its choice is
    // right; every later click costs P, never below 0, when the choice is wrong.
    int points = 0;
};
void bind(page::PageWindow& page, const OptionSet& set);

// One option set laid out in the sheets' way and bound: options stacked at their Tops on the
// frame's colour, and one verdict label per option named by the item and the option's position
// from the top ("p11", "n12" ...) or its Index + 1, of which only the key's says "правильно".
struct OptionItem {
    int item = 0;
    QString array;
    int left = 0;
    std::vector<int> tops;    // top to bottom
    QStringList captions;     // option texts, top to bottom
    int key = 0;              // Index of the right option
    int labelLeft = 0;
    std::vector<int> labelTops = {};  // the options' Tops unless given
    int width = 0;                    // up to 120 before the labels unless given
    int height = 255;
    std::vector<int> labelLefts = {};  // per option, where a label stands apart from labelLeft
    Naming naming = Naming::Short;     // of the verdict labels
    std::vector<int> heights = {};     // per option where a caption needs more than the height
    std::vector<int> indexes = {};     // the options' Index values, top to bottom; 0 upwards unless given
    std::vector<int> lefts = {};       // per option, where options stand side by side rather than stacked
    // Where the rows stand out of Index order: the verdict labels numbered by Index + 1, not by row.
    bool labelsByIndex = false;
};
void optionSet(page::ControlRef frame, const OptionItem& item, Choice choice, int points = 0);

// Stacks the item's options down from top, each as high as its heights entry (or the item's
// height) and gap below the one before; returns the Top a gap below the last.
int stackFrom(OptionItem& item, int top, int count = 4, int gap = 105);

// The option item under its task label (look.h): the label at the given Top (as wide and high as
// given), the options stacked from a gap below it, laid out and bound; returns the Top a gap below
// the last option.
int optionTask(page::ControlRef frame, const Task& task, OptionItem item, Choice choice, int points = 0, int gap = 105);

} // namespace exercise
