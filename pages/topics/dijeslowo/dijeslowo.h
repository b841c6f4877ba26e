#pragma once
// The verb tests: their test menu and the graded test sheet.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::dijeslowo {

void registerPages(app::Registry& r);

page::PageDesc testuDijeslowo();
page::PageDesc wariant4Dijeslowo();

} // namespace pages::topics::dijeslowo
