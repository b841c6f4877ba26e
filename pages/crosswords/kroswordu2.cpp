// The third crossword page: crossword E, ten adverbs written down; the marked row spells
// "прислівник".
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu2()
{
    PageDesc d(u"Kroswordu2"_s, u"Електронний посібник. Зорелинка. Кросворди"_s, 11040, 7890);
    Names names;
    auto f = crosswordPage(d,
                           {.frameLeft = -360, .frameW = 13815, .frameH = 12735,
                            .headingLeft = 5880, .headingTop = 240, .barTop = 7320, .barH = 615, .barControlsTop = 120,
                            .backLeft = 1080, .contentsLeft = 4080, .nextLeft = 6000, .scrollLeft = 10800,
                            .scrollTop = 0, .scrollH = 7335, .scrollMax = 4767},
                           names);

    f.image(u"Image2"_s, 960, 720, 9645, 2895).picture(u"kroswordu2_e"_s);
    f.image(u"Image4"_s, 1200, 5520, 2700, 2820).picture(u"pupil_thinking_164x148"_s).stretch();

    Crossword e;
    e.grid = {.left = 4080, .top = 3720, .rows = 14, .cols = 10, .squareW = 600, .squareH = 480, .boxW = 375,
              .boxH = 285};
    e.numbers = NumberLabels{};
    wordPerLine(e, Dir::Down, 1,
                {{6, u"прадавньо"_s, 74}, {5, u"праворуч"_s, 66}, {5, u"випадково"_s, 57}, {4, u"босоніж"_s, 50},
                 {6, u"ліворуч"_s, 43},   {4, u"обіруч"_s, 37},   {6, u"врукопаш"_s, 29},  {3, u"водносталь"_s, 19},
                 {5, u"випадково"_s, 10}, {1, u"повсякчас"_s, 1}});
    e.keyword = KeywordLine{.dir = Dir::Across, .index = 6, .lines = 0x000000FF};
    e.button = {u"Command1"_s, u"Перевірити"_s, 6000, 10320, 1455};
    addCrossword(d, f, e, names);
    return d;
}

} // namespace pages::crosswords
