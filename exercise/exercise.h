#pragma once
// The exercise mechanics every test sheet of the textbook shares. A sheet describes its items as
// data; each mechanism here both lays its controls out in the sheets' look and binds them, or
// binds controls the page placed itself (bind(page, binding), usually through wire(desc, binding)).
//
//   look.h        colours and fonts; taskLabel, answerBox, checkButton; Task, an item's task label.
//   verdict.h     Verdict, verdictLabel(frame, name, left, top, verdict), saysRight(label),
//                 verdictName(right, item, position, Naming::Short "p11" | Long "pr11"),
//                 showVerdict(right, wrong, isRight).
//   options.h     OptionSet {array, Index -> label, Choice::Free | LockOut, points}; optionSet(frame,
//                 OptionItem{item, array, left, tops, captions, key, labelLeft, ..., naming, heights,
//                 indexes, lefts}, choice, points). The exclusive group is the frame (the toolkit's
//                 grouping by parent). A set's click is an option becoming chosen; it keeps a
//                 "clicked before" flag only. stackFrom(item, top) stacks the options down;
//                 optionTask(frame, Task{label, top, width, height, caption, left}, item, choice)
//                 puts them under their task label. labelsByIndex numbers labels by Index, not by row.
//   threebuttons.h ThreeButtons {single option buttons with their labels, points}; threeButtons(frame,
//                 ButtonItem{buttons, labels, captions, right, left, tops, labelLeft}, points): a
//                 choice disables the others for good; only the right button scores, a wrong one
//                 never costs.
//   checkboxes.h  CheckBoxes {boxes with their labels, points, BoxScoring: RightOnceWrongEvery |
//                 FirstClickOnly}; checkBoxes(frame, CheckItem{item, firstBox, left, width,
//                 labelLeft, statements, scoring}, points); checkTask(frame, Task, item) stacks
//                 the statements under their task label.
//   plusgrid.h    PlusGrid {rows, keys, PlusCheck, PlusLock, points, button}; plusGrid(frame, GridTable)
//                 draws the table, places Text<n> boxes (or the page's boxNames) and binds them.
//                 PlusCheck: Instant (with the red repaint), InstantNoRepaint (only a mark paints),
//                 MarkedOnly (check button: disables the grid, paints the marks), Strict (check
//                 button, or judgeGrid(grid) inside the graded check: key cells green or red, other
//                 marks red), MarksOnly (inside the graded check: only the marks painted and
//                 disabled). PlusLock: None, RowLockOut, EditQuota (a row's edits counted up to its
//                 number of key cells, then the row disabled), EditLock (a row's first edit disables
//                 the rest of it; a row given entries n, once n of its boxes are edited).
//                 strictCheck(page, grid); markPenalty(boxes) for the graded check.
//   matching.h    matchingLists(frame, MatchingLists{left, top, rule, right, kinds, examples}): the
//                 kinds and examples a matching grid pairs, either side of a blue rule.
//   plusrow.h     plusRow(frame, RowTable): one numbered row of plus boxes in a ruled two-line
//                 table, laid out only; its rows are bound as a PlusGrid.
//   fillin.h      Answer {box, key, points, Compare: exact | eitherCase}; FillIn {button, answers,
//                 reveal, label}; judge(page, answer); promptedAnswers(frame, prompts) lays out
//                 prompt labels with their boxes, promptColumns(frame, Columns, prompts) short ones
//                 in two columns; inOrder(answers, places); revealButton, answersLabel with
//                 answersCaption(answers), workedExample, colourLegend.
//   count.h       CountAnswer {box, key, reward, wrong, paintsBox, points}, compared exactly as
//                 text; CountCheck {CountTrigger::Button | EveryEdit | LockingButton, button,
//                 answers}; judgeCounts(answers) inside the graded check; rewardLabel(...). A
//                 labelled fill-in (LabelledBox, LabelledFillIn) is the same over words, with a
//                 "правильно" label in the reward's place; a live box on a graded sheet scores once.
//   wordtext.h    WordText {text labels, word labels, right, wrong, covers}: a word label shows
//                 "правильно", the text "неправильно"; covers lay word labels over their characters
//                 of the text as its type sets them; wordLabel(..., covers); wordLabelOver(frame,
//                 name, text, at, caption, covers) lays one over its words by the text's letters,
//                 captionTwips(text, chars) measures a caption; cutGaps(text, "... [target] ...")
//                 leaves a gap of blanks for each target of a text that wraps and gives the gaps'
//                 places, for transparent word labels or letter boxes.
//   score.h       Score::of(page) (0..60; add stops at 60, take at 0), grade(score); GradedCheck
//                 {button, judge steps, panel}; gradedCheck(frame, ResultPanel of Parts, steps);
//                 judgeAnswers(answers) is the step for answer boxes left to the check.
//   sheet.h       testSheet(desc, SheetFrame): top strip (or a banner pair in the content frame),
//                 content frame, page scroll, button bar.
//
// A sheet, in short:
//   auto f = testSheet(d, frame);
//   optionSet(f, {1, u"Option1"_s, 480, {1200, 1560, 1920, 2280}, {...captions}, 0, 6480}, Choice::LockOut, points);
//   checkBoxes(f, {7, 1, 600, 5760, 6480, {{u"..."_s, 13200, true}, ...}}, points);
//   plusGrid(f, {1440, 22800, 600, 480, {u"А"_s, ...}, {u"1"_s, ...}, {}, {}, {{5}, {4}, {3}, {2}}}, points);
//   wire(d, FillIn{u"Command4"_s, promptedAnswers(f, {...}), {}, {}});
//   gradedCheck(f, {...parts}, {judgeAnswers(answers)});
//
// On a graded sheet a mechanism scores when its binding has points > 0: the page's Score is then
// made with the first scored item. Where a later topic needs another rule, it joins the enum or
// Compare of its mechanism here.
#include "exercise/checkboxes.h"
#include "exercise/count.h"
#include "exercise/fillin.h"
#include "exercise/look.h"
#include "exercise/matching.h"
#include "exercise/options.h"
#include "exercise/plusgrid.h"
#include "exercise/plusrow.h"
#include "exercise/score.h"
#include "exercise/sheet.h"
#include "exercise/threebuttons.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
#include "exercise/wordtext.h"
