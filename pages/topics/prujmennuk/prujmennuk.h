#pragma once
// The preposition tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::prujmennuk {

void registerPages(app::Registry& r);
// The topic's theory pages.
void registerTheory(app::Registry& r);

page::PageDesc testuPrujmennuk();
page::PageDesc wariant4Prujmennuk();

} // namespace pages::topics::prujmennuk
