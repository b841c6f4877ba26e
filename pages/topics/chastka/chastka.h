#pragma once
// The particle tests: the test menu and its sheets.
#include <QStringList>
#include <vector>

#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::chastka {

void registerPages(app::Registry& r);

page::PageDesc testuChastka();
page::PageDesc wariant1Chastka();
page::PageDesc wariant2Chastka();
page::PageDesc wariant3Chastka();
page::PageDesc wariant4Chastka();

// The matching item 9 of the practice sheets "Варіант 1" and "Варіант 2": four shades of meaning
// and four sentences either side of the rule, the instruction where the sheet has one, and the
// 4 x 4 grid under row lock-out and its strict check, the button at the right of the last row.
// Returns the Top at the foot of the grid.
struct ShadesItem {
    QString task;
    QStringList shades, shadeNames, sentences, sentenceNames;
    QString instruction;  // none where empty
    int boxHeight;
    QStringList rowHeadNames, colHeadNames;
    std::vector<std::vector<int>> keys;  // per row, the key's column
    QString button;
};
int shadesItem(page::ControlRef frame, int left, int top, const ShadesItem& item);

} // namespace pages::topics::chastka
