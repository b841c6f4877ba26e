#pragma once
// Plus-mark grids: small answer boxes in rows and columns in which the pupil marks the answer of a
// row by typing exactly "+" (nothing else is a mark: not "+ ", "++" or another plus sign). The box
// that ought to be marked is a key cell. A grid has one check rule and at most one lock rule. An
// instant check runs on every change of a box's text, on that box; the marked-only and strict
// checks run when their check button is pressed (the strict one also inside a graded check). Every
// change then runs the grid's lock rule, and nothing else.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "exercise/look.h"
#include "exercise/score.h"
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
    // The same check without the red repaint: only a mark paints, green in a key cell and red
    // elsewhere; any other text leaves every box its colour, also once its mark is gone.
    InstantNoRepaint,
    // Marked-only grid check, run by the grid's check button: every box of the grid is disabled for
    // the rest of the run, and only the boxes holding the mark are painted, green in a key cell and
    // red elsewhere. Pressed on an empty grid it locks the grid unpainted.
    MarkedOnly,
    // Strict grid check, run by the grid's check button or inside the graded check: every key cell
    // turns green when it holds the mark and red otherwise (empty too); any other box turns red when
    // it holds the mark and otherwise keeps its colour. It locks nothing and may run again.
    Strict,
    // The marks only, judged inside the graded check: every box holding the mark is painted, green
    // in a key cell (which adds the grid's points) and red elsewhere, and disabled; every other box,
    // an unmarked key cell included, keeps its colour and stays enabled. Key cells are judged first.
    MarksOnly,
};

// The lock rule a grid is given.
enum class PlusLock {
    None,
    // Row lock-out: a mark disables every other box of its row for the rest of the run; nothing
    // enables them again, deleting the mark included.
    RowLockOut,
    // Edit quota: the boxes of a row share one edit counter, and every change of their text counts
    // (a typed or deleted character, a paste, clearing a box), whatever the box holds afterwards.
    // When the counter reaches the row's quota, its number of key cells, the whole row is disabled
    // for the rest of the run, the box just edited included; so the counter never passes the quota.
    EditQuota,
    // Edit lock, one entry per row: the first change of any box of a row, whatever it leaves there
    // (a mark, another character, a blank, an emptied box), disables the row's other boxes for the
    // rest of the run; the edited box stays enabled. Rows lock independently of one another. A row
    // given more entries stays open until that many different boxes of it have been edited; then
    // the rest of it is disabled and the edited boxes stay enabled.
    EditLock,
};

struct PlusGrid {
    // Box ids, left to right: the rows of a table, or the blocks of boxes under a text. A row is
    // what the lock rule holds together.
    std::vector<QStringList> rows;
    QStringList keys;  // the key cells
    PlusCheck check = PlusCheck::Instant;
    PlusLock lock = PlusLock::RowLockOut;
    // On a graded sheet (0 elsewhere): what a key cell adds the first time an instant check finds it
    // marked, points that stay whatever the cell holds later; or, with the strict check inside the
    // graded check, what each key cell marked at that moment adds.
    int points = 0;
    QString button;  // the check button of a marked-only or strict grid; none where the graded check judges it
    // Per row, how many different boxes the edit lock lets be edited; 1 for a row not given.
    std::vector<int> entries = {};
};
void bind(page::PageWindow& page, const PlusGrid& grid);

// The strict grid check run once on the page's grid; returns the number of key cells that held the mark.
int strictCheck(page::PageWindow& page, const PlusGrid& grid);

// The graded check's step for a grid left to it: its check (strict or the marks only), and the
// grid's points for each key cell that held the mark.
Step judgeGrid(PlusGrid grid);

// The mark penalty, a step of the graded check over boxes that are no key cells, in order: a box
// holding the mark is painted red, and every box that is then red takes 1 point off the score
// (never below 0, so a penalty that meets 0 is lost). The boxes stay editable.
Step markPenalty(QStringList boxes);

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
    int headAcross = 0;        // the heading column's width; across unless given
    double headPoints = 12;    // the headings' bold type
    std::vector<QStringList> boxNames = {};  // per row, the boxes' ids where the page numbers them otherwise
    std::uint32_t headFore = kBlue;
    // The grid's rules: its check (with its check button, placed by the page) and its lock.
    PlusCheck check = PlusCheck::Instant;
    PlusLock lock = PlusLock::RowLockOut;
    QString button = {};
    std::vector<int> entries = {};  // the edit lock's entries per row, as in PlusGrid
};
PlusGrid plusGrid(page::ControlRef frame, const GridTable& table, int points = 0);

} // namespace exercise
