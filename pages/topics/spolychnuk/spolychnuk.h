#pragma once
// The conjunction tests: the test menu and its sheets.
#include <QStringList>
#include <cstdint>
#include <vector>

#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::spolychnuk {

void registerPages(app::Registry& r);

page::PageDesc testuSpolychnuk();
page::PageDesc wariant1Spolychnuk();
page::PageDesc wariant2Spolychnuk();
page::PageDesc wariant3Spolychnuk();
page::PageDesc wariant4Spolychnuk();

// A matching item of the practice sheets "Варіант 2" and "Варіант 3": its task, four kinds and four
// examples either side of the rule, the instruction, and the 4 x 4 grid under its marked-only
// check, its button at the right of the last row. Returns the Top below the item.
struct KindsItem {
    QString task, caption;
    QStringList kinds, kindNames, examples, exampleNames;
    QString instruction, hint;
    std::uint32_t hintFore;
    int firstBox;
    std::vector<std::vector<int>> keys;  // per row, the key's column
    QString button;
};
int kindsItem(page::ControlRef frame, int left, int top, const KindsItem& item);

} // namespace pages::topics::spolychnuk
