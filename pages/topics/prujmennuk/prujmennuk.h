#pragma once
// The preposition tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::prujmennuk {

void registerPages(app::Registry& r);

page::PageDesc testuPrujmennuk();
page::PageDesc wariant1Prujmennuk();
page::PageDesc wariant2Prujmennuk();
page::PageDesc wariant3Prujmennuk();
page::PageDesc wariant4Prujmennuk();

} // namespace pages::topics::prujmennuk
