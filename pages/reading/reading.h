#pragma once
// Silent reading: the reading menu and the four text pages. A text page shows its text as text
// pictures in a scrolling frame; its "Тести" covers the text for the rest of the run and shows
// twelve questions, each an option set with lock-out and no score.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "exercise/exercise.h"
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::reading {

void registerPages(app::Registry& r);

page::PageDesc tekstu();    // the reading menu
page::PageDesc slowo();     // "Вовк і ковзанці"
page::PageDesc krunuza();   // "Грозова криниця"
page::PageDesc grachena();  // "Граченя"
page::PageDesc bereguna();  // " Берегиня"

using exercise::Place;

// One question: its label, its four options in two rows of two (Index 0 top left, 1 top right,
// 2 bottom left, 3 bottom right) and their verdict labels, one slot for all four.
struct Question {
    QString label;
    int labelTop = 0;
    QString text;
    QString array;
    int top = 0, bottom = 0;  // the Tops of the upper and the lower row
    int key = 0;              // Index of the right option
    QPoint slot;              // the verdict labels' Left and Top
    QStringList options;      // by Index
    // Where a question departs from its page's look:
    std::vector<int> heights = {};     // per Index
    std::vector<int> tops = {};        // per Index, in place of the rows
    std::vector<int> lefts = {};       // per Index, in place of the columns
    std::vector<QPoint> slotOf = {};   // per Index, in place of the one slot
    int labelHeight = 255;
    int left = 0, right = 0, width = 0;  // the columns and the options' width
    int item = -1;                       // the number in the verdict names; the question's own unless given
};

// What the questions of one page share.
struct QuestionLook {
    int labelLeft = 0, labelWidth = 0;
    int left = 0, right = 0, width = 0;  // the two columns of options and the options' width
    bool opaqueVerdicts = false;         // verdict labels drawn on the frame's colour rather than see-through
};

struct TextPicture {
    QString name;
    int left = 0, top = 0, height = 0;  // 9645 wide, the picture's own size
    QString asset;
};

// One text page: window, content frame, text pictures, cover, question set, page scroll and the
// button bar with "Повернутися", "Зміст" and "Тести".
struct TextPage {
    QString name, caption;
    int clientWidth = 0, clientHeight = 0;
    int frameWidth = 0, frameHeight = 0;
    Place scroll;
    int scrollMax = 0;
    QString barName = QStringLiteral("Frame2");
    Place bar;
    QString bannerName = QStringLiteral("Image2");
    int returnLeft = 0, contentsLeft = 0, testsLeft = 0;
    std::vector<TextPicture> pictures;
    std::vector<std::pair<QString, Place>> cover;  // upper then lower
    QString titleName;
    Place titleAt;
    QString title;
    QuestionLook look;
    std::vector<Question> questions;  // in number order
};
page::PageDesc textPage(const TextPage& t);

// The pale green of a text page's content frame, its cover and its options.
constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;

// The tests button of a text page: shows the cover and the question set and brings the content
// frame back to its top, leaving the page scroll's value where it stands.
struct TestsButton {
    QString button;
    QString frame;
    QStringList shows;
};
void bind(page::PageWindow& page, const TestsButton& tests);

} // namespace pages::reading
