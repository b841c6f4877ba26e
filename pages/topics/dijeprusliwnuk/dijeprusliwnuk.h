#pragma once
#include "page/desc.h"

namespace app { class Registry; }

// The tests on the adverbial participle: the test menu, the practice sheets and the graded test sheet.
namespace pages::topics::dijeprusliwnuk {

void registerPages(app::Registry& r);
// The topic's theory pages.
void registerTheory(app::Registry& r);

page::PageDesc testu();
page::PageDesc wariant1();
page::PageDesc wariant2();
page::PageDesc wariant3();
page::PageDesc wariant4();

} // namespace pages::topics::dijeprusliwnuk
