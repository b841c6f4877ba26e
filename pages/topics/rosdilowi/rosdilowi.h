#pragma once
// The punctuation revision tests: their test menu and the graded test sheet.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::rosdilowi {

void registerPages(app::Registry& r);

page::PageDesc testuRosdilowi();
page::PageDesc wariant2Rosdilowi();

} // namespace pages::topics::rosdilowi
