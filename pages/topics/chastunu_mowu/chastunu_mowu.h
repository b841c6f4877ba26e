#pragma once
// The parts of speech: the overview page, the test menu and its four sheets.
#include "exercise/exercise.h"
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::topics::chastunu_mowu {

void registerPages(app::Registry& r);

page::PageDesc overview();  // the overview theory page Chastunu_mowu
page::PageDesc testu();     // the test menu Testu_Chastunu_mowu
page::PageDesc wariant1();  // practice sheets
page::PageDesc wariant2();
page::PageDesc wariant3();
page::PageDesc wariant4();  // the graded test sheet

// The frame the four sheets share, with each sheet's own numbers: the top strip, the content
// frame, the page scroll, the button bar with "Повернутися", "Частини мови" and "Зміст ", the
// heading label and, on the practice sheets, the decorative picture at the top right.
struct SheetLayout {
    QString heading;
    exercise::Place headingAt;
    exercise::Place frame, scroll;
    int scrollMax = 0;
    exercise::Place bar;
    int returnLeft = 0, sectionLeft = 0, contentsLeft = 0, buttonTop = 0;
    int pictureLeft = -1, pictureTop = 0;  // no picture when negative
};
page::ControlRef sheet(page::PageDesc& d, const SheetLayout& l);

} // namespace pages::topics::chastunu_mowu
