#pragma once
// The preposition tests: the test menu and its sheets.
#include <QStringList>
#include <vector>

#include "exercise/look.h"
#include "exercise/sheet.h"
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::prujmennuk {

void registerPages(app::Registry& r);

page::PageDesc testuPrujmennuk();
page::PageDesc wariant1Prujmennuk();
page::PageDesc wariant2Prujmennuk();
page::PageDesc wariant3Prujmennuk();
page::PageDesc wariant4Prujmennuk();

// The frame the practice sheets share, the places left to each sheet: the heading "Варіант n.
// Прийменник" in blue as Label1, the top strip's banners Image2(2) and Image2(1) (from Left
// 4560), the bar's banner Image2(0) and its three buttons back to the menu, to the section and to
// the contents.
exercise::SheetFrame practiceSheet(int variant);

// A matching item of the preposition sheets: numbered statements at the left and lettered texts
// behind a blue rule at the right, a row each, the hint under them, then the 4 x 4 grid of plus
// boxes (rows 1 to 4, columns А to Г) under the edit lock and the instant plus check. Returns the
// Top under the grid.
struct Matching {
    int top;
    int split;  // where the rule parts the statements from the texts
    QStringList statements, texts;
    std::vector<int> heights;  // per row
    int firstBox;
    std::vector<std::vector<int>> keys;
    int points = 0;  // per key cell, on the graded sheet
    // Where the sheet has them: the names of the statements, texts and grid headings, the hint's
    // colour, the boxes' height and the edit lock's entries per row.
    QStringList statementNames = {}, textNames = {}, rowHeadNames = {}, colHeadNames = {};
    std::uint32_t hintFore = exercise::kRed;
    int boxHeight = 285;
    std::vector<int> entries = {};
};
int matching(page::ControlRef f, const Matching& m);

} // namespace pages::topics::prujmennuk
