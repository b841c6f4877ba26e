#pragma once
// The crosswords: six pages in one chain, holding eight crosswords.
#include "page/chain.h"
#include "page/desc.h"
#include "pages/crosswords/crossword.h"

namespace app { class Registry; }

namespace pages::crosswords {

void registerPages(app::Registry& r);

// The chain of crossword pages, entered at its first page from the contents page.
const page::Chain& chain();

page::PageDesc kroswordu();
page::PageDesc kroswordu1();
page::PageDesc kroswordu2();
page::PageDesc kroswordu3();
page::PageDesc kroswordu4();
page::PageDesc kroswordu5();

// What sets one crossword page apart from the others, in twips.
struct PageLook {
    int frameLeft = 0, frameW = 0, frameH = 0;
    int headingLeft = 0, headingTop = 240;
    QString headingName;
    int barTop = 0, barH = 0, barControlsTop = 0;
    int backLeft = 0, contentsLeft = 0, nextLeft = 0;
    int scrollLeft = 0, scrollTop = 0, scrollH = 0, scrollMax = 0;  // no page scroll when scrollMax is 0
};

// The page's content frame with its heading "Кросворди", the button bar with the chain's arrows
// and the contents button, and the page scroll. Returns the content frame to fill.
page::ControlRef crosswordPage(page::PageDesc& d, const PageLook& look, Names& names);

// Bold transparent text of a task line or clue.
page::ControlRef note(page::ControlRef frame, const QString& name, int l, int t, int w, int h, const QString& text,
                      double points = 9.75, unsigned style = page::Bold);

} // namespace pages::crosswords
