#pragma once
#include "page/desc.h"

namespace app { class Registry; }

// The tests on the participle: the test menu and the graded test sheet.
namespace pages::topics::dijeprukmetnuk {

void registerPages(app::Registry& r);
// The topic's theory pages.
void registerTheory(app::Registry& r);

page::PageDesc testu();
page::PageDesc wariant4();

} // namespace pages::topics::dijeprukmetnuk
