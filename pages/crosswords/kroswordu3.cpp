// The fourth crossword page: crossword F, nine pronouns written across; the marked column spells
// "займенник".
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu3()
{
    PageDesc d(u"Kroswordu3"_s, u"Електронний посібник. Зорелинка. Кросворди"_s, 10935, 7650);
    Names names;
    auto f = crosswordPage(d,
                           {.frameLeft = 120, .frameW = 10695, .frameH = 14095,
                            .headingLeft = 4440, .headingTop = 240, .barTop = 7080, .barH = 615, .barControlsTop = 120,
                            .backLeft = 960, .contentsLeft = 3840, .nextLeft = 5880, .scrollLeft = 10680,
                            .scrollTop = 0, .scrollH = 7095, .scrollMax = 6767},
                           names);

    note(f, names.nextLabel(), 4200, 840, 2415, 375, u"Сховане слово"_s, 12);
    note(f, names.nextLabel(), 600, 1320, 9615, 495,
         u"Впишіть у горизонтальні клітинки займенники за поданими ознаками. "
         u"У виділеному вертикальному стовпчику прочитаєте назву частини мови."_s);
    f.image(u"Image2"_s, 1680, 1800, 7275, 4170).picture(u"kroswordu3_f"_s).stretch();

    Crossword c;
    c.grid = {.left = 1320, .top = 6600, .rows = 9, .cols = 9};
    c.numbers = NumberLabels{};
    c.words.push_back({.number = 1, .dir = Dir::Across, .row = 1, .col = 1, .letters = u"хтозна[-]що"_s,
                       .boxes = boxes(1, 8) << u"Text50"_s});
    wordPerLine(c, Dir::Across, 2,
                {{3, u"такий"_s, 9},  {1, u"якийсь"_s, 14}, {2, u"сам"_s, 20},    {3, u"себе"_s, 23},
                 {3, u"інший"_s, 27}, {1, u"кожний"_s, 32}, {1, u"нашими"_s, 38}, {1, u"ніякий"_s, 44}});
    c.keyword = KeywordLine{.dir = Dir::Down, .index = 4, .lines = 0x000000FF};
    c.prefilled.font.points = 13.5;
    c.button = {u"Command1"_s, u"Перевірити "_s, 6000, 11400};
    addCrossword(d, f, c, names);
    return d;
}

} // namespace pages::crosswords
