#pragma once
#include "exercise/sheet.h"
#include "page/desc.h"

namespace app { class Registry; }

// The tests on the adverb: the test menu, the three practice sheets and the graded test sheet.
namespace pages::topics::prusliwnuk {

void registerPages(app::Registry& r);

page::PageDesc testu();
page::PageDesc wariant1();
page::PageDesc wariant2();
page::PageDesc wariant3();
page::PageDesc wariant4();

// The frame of the adverb sheets with what they share: the button bar's "Повернутися",
// "Прислівник " and "Зміст", and the heading in blue as Label1; each sheet gives its places.
exercise::SheetFrame sheetFrame(const QString& heading);

} // namespace pages::topics::prusliwnuk
