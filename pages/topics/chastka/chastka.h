#pragma once
// The particle tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::chastka {

void registerPages(app::Registry& r);
// The topic's theory pages.
void registerTheory(app::Registry& r);

page::PageDesc testuChastka();
page::PageDesc wariant3Chastka();

} // namespace pages::topics::chastka
