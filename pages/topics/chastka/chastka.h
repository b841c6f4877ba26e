#pragma once
// The particle tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::chastka {

void registerPages(app::Registry& r);

page::PageDesc testuChastka();
page::PageDesc wariant1Chastka();
page::PageDesc wariant2Chastka();
page::PageDesc wariant3Chastka();
page::PageDesc wariant4Chastka();

} // namespace pages::topics::chastka
