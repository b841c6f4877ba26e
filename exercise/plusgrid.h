#pragma once
// Plus-mark grids: small answer boxes in rows and columns in which the pupil marks the answer of a
// row by typing exactly "+" (nothing else is a mark: not "+ ", "++" or another plus sign). The box
// that ought to be marked is a key cell. Every change of a box's text runs the grid's check rule on
// that box and then its lock rule, and nothing else.
#include <QString>
#include <QStringList>
#include <vector>

#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

inline const QString kMark = QStringLiteral("+");

// The check rule a grid is given.
enum class PlusCheck {
    // Instant plus check, run on the changed box: a key cell turns green when it holds the mark and
    // red whenever it holds anything else (the red repaint, the empty text included); any other box
    // turns red when it holds the mark and otherwise keeps its colour.
    Instant,
};

// The lock rule a grid is given.
enum class PlusLock {
    // Row lock-out: a mark disables every other box of its row for the rest of the run; nothing
    // enables them again, deleting the mark included.
    RowLockOut,
};

struct PlusGrid {
    std::vector<QStringList> rows;  // box ids, left to right
    QStringList keys;               // the key cells
    PlusCheck check = PlusCheck::Instant;
    PlusLock lock = PlusLock::RowLockOut;
    // On a graded sheet: what a key cell adds the first time it holds the mark (0 elsewhere).
    // Points once earned stay, whatever the cell holds later.
    int points = 0;
};
void bind(page::PageWindow& page, const PlusGrid& grid);

// A grid drawn as a table of thin lines with blue headings, its boxes "Text<n>" numbered from
// firstBox row by row, left to right, each 120 in from its cell's left and top line; bound.
struct GridTable {
    int left = 0, top = 0;            // the table's outer top left corner
    int across = 600, down = 480;     // cell pitch
    QStringList rowHeads, colHeads;   // one character each: "А" ..., "1" ...
    QStringList rowHeadNames = {}, colHeadNames = {};  // the heading labels' names where the page has them
    std::vector<std::vector<int>> keys;  // per row, the columns (from 1) of its key cells
    int boxWidth = 375, boxHeight = 285;
    int headWidth = 375, headHeight = 255;
    int firstBox = 1;
};
PlusGrid plusGrid(page::ControlRef frame, const GridTable& table, int points = 0);

} // namespace exercise
