#pragma once
// The verb tests: their test menu, the three practice sheets and the graded test sheet.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::dijeslowo {

void registerPages(app::Registry& r);

page::PageDesc testuDijeslowo();
page::PageDesc wariant1Dijeslowo();
page::PageDesc wariant2Dijeslowo();
page::PageDesc wariant3Dijeslowo();
page::PageDesc wariant4Dijeslowo();

} // namespace pages::topics::dijeslowo
