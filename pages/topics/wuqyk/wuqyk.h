#pragma once
// The interjection tests: the test menu and its sheets.
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::wuqyk {

void registerPages(app::Registry& r);

page::PageDesc testuWuqyk();
page::PageDesc wariant1Wuqyk();
page::PageDesc wariant2Wuqyk();

} // namespace pages::topics::wuqyk
