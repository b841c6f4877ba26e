#pragma once
// Fill-in checks: a check button compares each of its item's answer boxes with the box's key and
// paints the box green when equal, red otherwise; the boxes stay editable and the button may be
// pressed again. An answer reveal is a hidden button that the check makes visible and that shows
// a label with all the right answers. Worked example boxes and colour legends are plain boxes the
// page paints from the start.
#include <QString>
#include <vector>

#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

// How an answer is held against its key. The textbook compares exactly: the whole text, letter
// case, every blank and character, nothing trimmed; an empty box is wrong. Items of other topics
// accept a second form (a capital first letter); they bring their own comparison.
using Compare = bool (*)(const QString& text, const QString& key);
bool exact(const QString& text, const QString& key);
// The either-case key: the key as written, in small letters, or the same with a capital first
// letter; no other form (all capitals, a capital elsewhere, a blank before or after) is right.
bool eitherCase(const QString& text, const QString& key);

struct Answer {
    QString box;
    QString key;
    int points = 0;  // on a graded sheet, what the right answer adds at the graded check
    Compare compare = exact;
};

// Paints the answer's box green when its text matches the key, red otherwise; true when right.
bool judge(page::PageWindow& page, const Answer& answer);

struct FillIn {
    QString button;               // the item's check button
    std::vector<Answer> answers;  // judged in this order
    QString reveal;               // the answer reveal's button, when the item has one
    QString answersLabel;         // the label it shows
};
void bind(page::PageWindow& page, const FillIn& item);

// Answer boxes each with its prompt label (a source word, an address, a word with a gap): the
// label in the task look, left of its box or under it, the box in the answer-box look. Returns the
// answers in the rows' order, for the item's check.
struct Prompt {
    QString prompt;
    int left = 0, top = 0;  // the label's place
    QString box;
    int boxLeft = 0, boxTop = 0, boxWidth = 0;
    QString key;
    int points = 0;
    int width = 0;        // the label's width; up to 120 before its box unless given
    QString label = {};   // the label's name where the page has one
};
std::vector<Answer> promptedAnswers(page::ControlRef frame, const std::vector<Prompt>& rows);

// Short prompts in two columns read row by row, left then right, each label with its box beside
// it, the boxes Text<firstBox> on in that order. Returns the answers in that order.
struct ShortPrompt {
    QString label, prompt, key;
};
struct Columns {
    int left = 0, secondLeft = 0, top = 0;
    int labelWidth = 1800, boxWidth = 0;
    int firstBox = 1;
    int pitch = 480;
};
std::vector<Answer> promptColumns(page::ControlRef frame, const Columns& at, const std::vector<ShortPrompt>& prompts);

// The answers in the order a check takes them, given as their places in the list.
std::vector<Answer> inOrder(const std::vector<Answer>& answers, const std::vector<int>& places);

// The companions of a fill-in item, in the sheets' look.
// A reveal button: light red, 375 high, hidden.
page::ControlRef revealButton(page::ControlRef frame, const QString& name, int left, int top, int width,
                              const QString& caption);
// An answers label: light yellow, bold 9.75 pt, hidden.
page::ControlRef answersLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                              const QString& caption, std::uint32_t fore = 0x00000000);
// A worked example box: an answer box holding its model answer, green with black text.
page::ControlRef workedExample(page::ControlRef frame, const QString& name, int left, int top, int width,
                               const QString& text, int height = 285);

// A colour legend beside a task: a red box over a green box, each with its label to the right.
struct Legend {
    QString redBox, redLabel, greenBox, greenLabel;
    int boxLeft = 0, redTop = 0, greenTop = 0, labelLeft = 0;
    int boxWidth = 495, boxHeight = 285;
    std::uint32_t labelFore = 0x00000000;
    std::uint32_t greenBack = 0x0000C000;  // the green box's colour where a sheet gives another
};
void colourLegend(page::ControlRef frame, const Legend& legend);

} // namespace exercise
