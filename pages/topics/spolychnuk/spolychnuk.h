#pragma once
// The conjunction tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::spolychnuk {

void registerPages(app::Registry& r);
// The topic's theory pages.
void registerTheory(app::Registry& r);

page::PageDesc testuSpolychnuk();
page::PageDesc wariant1Spolychnuk();

} // namespace pages::topics::spolychnuk
