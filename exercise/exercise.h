#pragma once
// The exercise mechanics every test sheet of the textbook shares. A sheet describes its items as
// data; each mechanism here both lays its controls out in the sheets' look and binds them, or
// binds controls the page placed itself (bind(page, spec), usually through wire(desc, spec)).
//
//   look.h        colours and fonts; taskLabel, answerBox, checkButton.
//   verdict.h     Verdict, verdictLabel(frame, name, left, top, verdict), saysRight(label).
//   options.h     OptionSet {array, Index -> label, Choice::Free | LockOut, points}; optionSet(frame,
//                 OptionItem{item, array, left, tops, captions, key, labelLeft}, choice, points).
//                 The exclusive group is the frame (the toolkit's grouping by parent). A set's
//                 click is an option becoming chosen; it keeps a "clicked before" flag only.
//   threebuttons.h ThreeButtons {single option buttons with their labels, points}; threeButtons(frame,
//                 ButtonItem{buttons, labels, captions, right, left, tops, labelLeft}, points): a
//                 choice disables the others for good; only the right button scores, a wrong one
//                 never costs.
//   checkboxes.h  CheckBoxes {boxes with their labels, points, BoxScoring}; checkBoxes(frame,
//                 CheckItem{item, firstBox, left, width, labelLeft, statements}, points).
//   plusgrid.h    PlusGrid {rows, keys, PlusCheck, PlusLock, points}; plusGrid(frame, GridTable)
//                 draws the table, places Text<n> boxes and binds them.
//   fillin.h      Answer {box, key, points, Compare}; FillIn {button, answers, reveal, label};
//                 judge(page, answer); revealButton, answersLabel, workedExample, colourLegend.
//   score.h       Score::of(page) (0..60; add stops at 60, take at 0), grade(score); GradedCheck
//                 {button, judge steps, panel}; gradedCheck(frame, ResultPanel, steps);
//                 judgeAnswers(answers) is the step for answer boxes left to the check.
//   sheet.h       the test sheet's frame: top strip, content frame, page scroll, button bar.
//
// On a graded sheet a mechanism scores when its spec has points > 0: the page's Score is then
// made with the first scored item. Where a later topic needs another rule (an instant check
// without the red repaint, the marked-only or strict grid check, the edit lock or quota, a key
// that also takes a capital, labelled fill-ins, count answers, click-the-word texts, check boxes
// scored on their first click only), it joins the enum or Compare of its mechanism here.
#include "exercise/checkboxes.h"
#include "exercise/fillin.h"
#include "exercise/look.h"
#include "exercise/options.h"
#include "exercise/plusgrid.h"
#include "exercise/score.h"
#include "exercise/threebuttons.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
