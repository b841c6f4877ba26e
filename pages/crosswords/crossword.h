#pragma once
// A crossword of the textbook: its grid of letter cells with their key letters, the grid lines,
// the number labels, the marked keyword line and the check button that judges the cells.
#include <QStringList>
#include <optional>
#include <vector>

#include "page/desc.h"

namespace page { class PageWindow; }

namespace pages::crosswords {

enum class Dir { Across, Down };

// One letter cell: the box, its key letter and whether the capital form also counts.
struct Cell {
    QString box;
    QChar key;
    bool caseFree = false;
};

// Whether a cell holding this text is right: exactly its key letter, or on a case-free cell
// also the key's capital. No trimming, no other folding.
bool accepts(const Cell& cell, const QString& text);

// Paints every letter cell green when right and red otherwise; nothing else changes.
void check(page::PageWindow& page, const std::vector<Cell>& cells);

// Squares of equal size from a top-left corner; each used square holds one text box, set in
// from the square's corner. All in twips, relative to the content frame.
struct Grid {
    int left = 0, top = 0;
    int rows = 0, cols = 0;
    int squareW = 600, squareH = 600;
    int boxW = 375, boxH = 375;
    int boxDx = 120, boxDy = 120;

    int colLeft(int col) const { return left + squareW * (col - 1); }
    int rowTop(int row) const { return top + squareH * (row - 1); }
};

struct Word {
    int number = 0;
    Dir dir = Dir::Across;
    int row = 1, col = 1;  // its first square
    // The key letters, one a square; a letter in brackets is given in a pre-filled cell.
    QString letters;
    QStringList boxes;     // the text box of each square, in word order
    // The word continues a syllable printed beside the grid: its first cell is no first letter.
    bool continuesPrinted = false;
    // The number label's name and corner where the page fixes them; -1 for the usual place.
    QString labelName;
    int labelLeft = -1, labelTop = -1;
};

// The number labels of one crossword: their size, font size, and how far an across label stands
// left of its word's first square (a down label stands above it, centred on its column).
struct NumberLabels {
    int width = 495, height = 375;
    double points = 12;
    int acrossDx = 600;
    int downDy = 375;
};

// The keyword line, crossing every word: a column (Down) or a row (Across), marked by two thick
// grid lines along its sides, and on some crosswords by the starting colours of its cells.
struct KeywordLine {
    Dir dir = Dir::Down;
    int index = 1;
    std::optional<std::uint32_t> lines;
    std::optional<std::uint32_t> cellBack, cellFore;
};

// The look of the pre-filled cells.
struct Prefilled {
    std::optional<std::uint32_t> back, fore;
    page::Font font{QStringLiteral("MS Sans Serif"), 9.75, page::Bold};
};

struct CheckButton {
    QString name, caption;
    int left = 0, top = 0, width = 1695, height = 375;
};

struct Crossword {
    Grid grid;
    std::vector<Word> words;
    std::optional<NumberLabels> numbers;
    std::optional<KeywordLine> keyword;
    Prefilled prefilled;
    CheckButton button;

    // The letter cells, each once (a cell shared by two words is one cell), in word order.
    std::vector<Cell> cells() const;
};

// Names for a page's grid lines and for number labels that have no name of their own.
struct Names {
    int line = 1;
    int label = 1;
    QString nextLine() { return QStringLiteral("Line%1").arg(line++); }
    QString nextLabel() { return QStringLiteral("Label%1").arg(label++); }
};

// Adds the crossword to the content frame: text boxes, grid lines, keyword lines, number labels
// and the check button, wired to the crossword check.
void addCrossword(page::PageDesc& d, page::ControlRef frame, const Crossword& c, Names& names);

// One word to each row (across) or column (down) of a grid, numbered by its row or column: where
// it starts along the line, its letters, the number of its first box ("Text<n>", the others
// following on), and the number label's name where the page gives one.
struct LineWord {
    int start;
    QString letters;
    int firstBox;
    QString labelName = {};
};
void wordPerLine(Crossword& c, Dir dir, int firstLine, std::initializer_list<LineWord> words,
                 bool continuesPrinted = false);

// A run of consecutive box names: boxes(21, 11) is "Text21" to "Text31".
QStringList boxes(int first, int count);

// A drawn line under caption[at, at + length) of a label of that width and font at (left, top),
// as the clue labels underline their given words.
void underline(page::ControlRef frame, Names& names, int left, int top, int width, const page::Font& font,
               const QString& caption, qsizetype at, qsizetype length);

} // namespace pages::crosswords
