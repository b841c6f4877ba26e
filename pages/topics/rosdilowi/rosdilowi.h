#pragma once
// Punctuation in the syntactic constructions studied: the five theory pages, the revision test
// menu and the graded test sheet.
#include "page/desc.h"
#include "page/theory.h"

namespace app { class Registry; }

namespace pages::topics::rosdilowi {

void registerPages(app::Registry& r);

// The theory pages, each with its buttons back to Rosdilowi1, to the contents and to the
// revision menu.
void registerTheory(app::Registry& r);
page::PageDesc odnoridni();
page::PageDesc wstawni();
page::PageDesc swertanna();
page::PageDesc pramaMowa();
page::PageDesc ture();

page::PageDesc testuRosdilowi();
page::PageDesc wariant2Rosdilowi();

} // namespace pages::topics::rosdilowi
