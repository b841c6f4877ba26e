#pragma once
// The conjunction tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::spolychnuk {

void registerPages(app::Registry& r);

page::PageDesc testuSpolychnuk();
page::PageDesc wariant1Spolychnuk();
page::PageDesc wariant2Spolychnuk();
page::PageDesc wariant3Spolychnuk();
page::PageDesc wariant4Spolychnuk();

} // namespace pages::topics::spolychnuk
