#pragma once
#include "page/desc.h"

namespace app { class Registry; }

namespace pages::shell {

// The textbook's frame: title page, contents, revision menu, authors, bibliography, sections.
void registerPages(app::Registry& r);

page::PageDesc tutyl();
page::PageDesc smict();
page::PageDesc powtorenna();
page::PageDesc awtoru();
page::PageDesc literatura();

page::PageDesc dijeslowo();
page::PageDesc dijeprukmetnuk();
page::PageDesc dijeprusliwnuk();
page::PageDesc prusliwnuk();
page::PageDesc prujmennuk();
page::PageDesc spolychnuk();
page::PageDesc chastka();
page::PageDesc wuqyk();
page::PageDesc rosdilowi1();

// One column of menu labels of one look, stacked down a frame.
struct MenuEntry {
    QString name;
    QString caption;
    int top;
    QString target;
    int height = 0;                    // the column's height unless given
    std::optional<page::Font> font;    // the column's font unless given
};

struct MenuColumn {
    int left, width, height;
    std::uint32_t fore, back;
    page::Font font;
};

void menuColumn(page::ControlRef frame, const MenuColumn& look, std::initializer_list<MenuEntry> entries);

} // namespace pages::shell
