#pragma once
// The verb: its eight theory pages, the test menu, the three practice sheets and the graded test
// sheet.
#include "page/desc.h"
#include "page/theory.h"

namespace app { class Registry; }

namespace pages::topics::dijeslowo {

void registerPages(app::Registry& r);

void registerTheory(app::Registry& r);
page::PageDesc dijeslowo1();
page::PageDesc dijeslowo2();
page::PageDesc dijeslowo3();
page::PageDesc dijeslowo4();
page::PageDesc dijeslowo5();
page::PageDesc dijeslowo6();
page::PageDesc dijeslowo7();
page::PageDesc dijeslowo8();

// One verb page's frame, as its row of numbers gives it: the window, the content frame and its
// title, the page scroll, the button bar with its banner, the section button "Дієслово" and the
// contents button.
struct VerbPage {
    QString name;
    bool captionBlank;  // the window caption ends in a blank
    int clientWidth, clientHeight;
    page::Box frame;
    page::Title title;
    page::Box scroll;
    int scrollMax;
    int barTop, barHeight;
    std::uint32_t barBack;
    page::Box banner;
    page::Box section;
    QString contents;
    page::Box contentsAt;
    bool contentsOnWindow = false;
    std::optional<page::Font> buttonFont = {};
    bool fixedBorder = false;
};
page::PageDesc verbPage(const VerbPage& v);

page::PageDesc testuDijeslowo();
page::PageDesc wariant1Dijeslowo();
page::PageDesc wariant2Dijeslowo();
page::PageDesc wariant3Dijeslowo();
page::PageDesc wariant4Dijeslowo();

} // namespace pages::topics::dijeslowo
