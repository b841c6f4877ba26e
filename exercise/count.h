#pragma once
// Count answers: the pupil types how many words of a kind a text holds. The whole text of the count
// box is held against its key, plain digits, exactly as text (no number is read: " 17", "17 ",
// "017" and "" are all wrong for "17"). A right count shows the item's reward label, a saying, in
// the place of its wrong label; any other text shows the wrong label. Every judgement replaces the
// last one; the labels then stay until the same count is judged again.
//
// A labelled fill-in is the same mechanism over words: each answer box has its own pair of
// verdict labels, "правильно" in the reward's place and "неправильно", and is judged by showing
// one of them instead of painting the box. Its forms are the triggers below: a check button (plain
// or locking), the graded check (judgeCounts) and each box's own edits (live).
#include <QString>
#include <vector>

#include "exercise/score.h"
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

struct CountAnswer {
    QString box;
    QString key;     // the count in plain decimal digits
    QString reward;  // the reward label, shown for the right count
    QString wrong;   // the wrong label ("неправильно", on a few sheets "помилка")
    bool paintsBox = false;  // where the instance also paints the box green or red
    int points = 0;          // on a graded sheet, what the right count adds at the graded check
};

// Judges the count once: shows one of its two labels (and paints the box where it does); true when right.
bool judge(page::PageWindow& page, const CountAnswer& answer);

// What judges a count answer, fixed per instance; inside a graded check it is judgeCounts below.
enum class CountTrigger {
    Button,     // a check button beside the box, judging its counts in order
    EveryEdit,  // every change of the box's text judges it at once
    // A check button that first disables its boxes for the rest of the run, then judges them: the
    // first press is final, a later one judges the same texts again.
    LockingButton,
};

struct CountCheck {
    CountTrigger trigger = CountTrigger::Button;
    QString button;                    // the check button, with a button trigger
    std::vector<CountAnswer> answers;  // judged in this order
};
// With EveryEdit on a graded sheet, a box adds its points the first time an edit makes it right
// and never again; a later wrong edit takes nothing off.
void bind(page::PageWindow& page, const CountCheck& check);

// The graded check's step for count answers left to it, in order: each judged, a right one adding its points.
Step judgeCounts(std::vector<CountAnswer> answers);

// A labelled fill-in's box with its key and its label pair.
using LabelledBox = CountAnswer;
using LabelledFillIn = CountCheck;

// A reward label: a hidden saying in bold 9.75 pt, transparent, over the place of the wrong label.
page::ControlRef rewardLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                             const QString& caption, std::uint32_t fore);

} // namespace exercise
