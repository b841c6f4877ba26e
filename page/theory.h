#pragma once
// A theory page: a content frame of texts, pictures, label tables and patches that the pupil
// reads and scrolls, the page scroll that moves it, the button bar with the page's links, and the
// page title in one of its four places. The page describes its numbers; this builds the rest.
#include <QStringList>
#include <optional>
#include <vector>

#include "page/desc.h"

namespace page {

// The content frame's light green, the ground of every theory page and of its patches.
constexpr std::uint32_t kTheoryGreen = 0x0080FF80;

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where a theory page shows its title.
enum class TitlePlace {
    Frame,    // the content frame's caption, padded with blanks
    Heading,  // a heading label near the top of the content frame
    Picture,  // the first line of the first text picture; the frame has no caption of its own
    None,
};

struct Title {
    TitlePlace place = TitlePlace::None;
    QString text;
    int before = 0, after = 0;  // blanks around the frame caption; a caption of blanks shows no text
    Font font{QStringLiteral("MS Sans Serif"), 9.75, Bold};
    std::uint32_t fore = 0x00000000;
    // The heading label, where the title is one.
    QString heading = QStringLiteral("Label1");
    Box headingAt = {};
    bool headingCentred = false;
    bool headingOpaque = false;
};

struct PageScroll {
    QString name = QStringLiteral("VScroll1");
    Box at;
    int max = 32767;
};

// A navigation button: in the button bar, or on the window itself over the bar.
struct TheoryButton {
    QString name, caption;
    Box at;
    QString target;
    bool onWindow = false;
    std::uint32_t back = 0x0000FF00;
    std::optional<Font> font = {};
};

struct TheoryBar {
    QString name = QStringLiteral("Frame2");
    Box at;  // a width of 0 spans the window
    std::uint32_t back = 0x00C0FFC0;
    Box banner;  // the 585 x 41 banner, stretched, within the bar
};

// A thin frame across the top of the window that holds banners and does not scroll.
struct TopStrip {
    QString name = QStringLiteral("Frame3");
    Box at;
    QString caption = {};
    struct Banner {
        Box at;
        QString picture = QStringLiteral("banner_402x22");
        bool stretch = false;
    };
    std::vector<Banner> banners;
};

struct Theory {
    QString name, caption;
    int clientWidth = 0, clientHeight = 0;
    bool fixedBorder = false;
    Box frame;
    Title title;
    std::vector<PageScroll> scrolls;  // none, or one; later ones lie in front
    TheoryBar bar;
    std::vector<TheoryButton> buttons;
    std::optional<TopStrip> strip = {};
};

// A theory page's window; the page fills in the rest.
Theory theory(const QString& name, const QString& caption, int clientWidth, int clientHeight);
// The contents button of a theory page: `Command2`, showing the contents page.
TheoryButton contentsButton(const Box& at, const QString& caption = QStringLiteral("Зміст "),
                            std::uint32_t back = 0x0000FF00, bool onWindow = false);

// Builds the page's frame: the content frame with its title, the page scroll, the top strip,
// the button bar with its banner and buttons, and the buttons on the window. Content goes into
// the returned content frame.
ControlRef theoryPage(PageDesc& d, const Theory& t);
PageDesc theoryPage(const Theory& t);

// A text picture or table picture, typeset from its asset, shown in its box.
ControlRef textPicture(ControlRef frame, const QString& name, const Box& at, const QString& asset);
// A decorative picture, stretched into its box unless shown at its own size.
ControlRef picture(ControlRef frame, const QString& name, const Box& at, const QString& asset, bool stretch = true);

// A straight line over the content: it lies in front of the labels and pictures it crosses.
struct Rule {
    int x1, y1, x2, y2;
    int width = 1;
    std::uint32_t colour = 0x00000000;
};
ControlRef rule(ControlRef frame, const QString& name, const Rule& r);

// A patch: an opaque label in the frame's green over part of a picture, in front of it. With no
// caption it blanks that part out; with one it shows its own text there.
ControlRef patch(ControlRef frame, const QString& name, const Box& at, const QString& caption = {});

// A table ruled by Lines, one transparent label to a cell. A cell is named by the rules that
// bound it; its label lies inside them, clear of the rules.
struct LabelTable {
    struct Cell {
        int left, top, right, bottom;  // the bounding rules
        QString text;
        Font font{QStringLiteral("MS Sans Serif"), 9.75, Regular};
        std::uint32_t fore = 0x00000000;
        Align align = Align::Left;
        QString name = {};
        // The label's corner where the page gives one; a centred label then stands as far from
        // the cell's right rule as from its left one.
        int labelLeft = -1, labelTop = -1;
    };
    std::vector<Rule> rules;
    std::vector<Cell> cells;
    int padX = 45, padY = 15;  // the label's distance from the rules
};
// Rules of a full grid: every column rule from the top row rule to the bottom one, every row
// rule from the left column rule to the right one.
std::vector<Rule> gridRules(std::initializer_list<int> xs, std::initializer_list<int> ys, int width = 1);
void labelTable(ControlRef frame, const LabelTable& t);

// The texts of a page's labels, kept as data (":/text/NAME.txt"): blocks headed by a line
// "## Key", each running to the next heading; blank lines at the end of a block are not part of it.
class Texts {
public:
    explicit Texts(const QString& asset);
    QString operator[](const QString& key) const;
    QStringList keys() const { return keys_; }
private:
    QStringList keys_;
    QStringList texts_;
};

// A text label whose caption is the block of that name in the page's texts: a paragraph, a
// sub-heading or a list, transparent unless opaque on the frame's green.
ControlRef textLabel(ControlRef frame, const Texts& texts, const QString& name, const Box& at, const Font& font,
                     std::uint32_t fore = 0x00000000, bool opaque = false);

} // namespace page
