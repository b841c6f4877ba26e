// The first crossword page: crossword A, a cross of four verbs, and crossword B, eleven verbs
// whose marked column spells their aspect.
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu()
{
    PageDesc d(u"Kroswordu"_s, u"Електроннний посібник. Зорелинка. Кросворди"_s, 11160, 7650);
    Names names;
    auto f = crosswordPage(d,
                           {.frameW = 10935, .frameH = 16855, .headingLeft = 4560,
                            .headingTop = 360, .barTop = 6840, .barH = 855, .barControlsTop = 240, .contentsLeft = 3960,
                            .nextLeft = 7800, .scrollLeft = 10920, .scrollTop = 0, .scrollH = 6855, .scrollMax = 9767},
                           names);

    // Crossword A.
    note(f, names.nextLabel(), 4440, 960, 3855, 375, u" Заповніть клітинки перехрестя. "_s);
    const Font clueFont{u"MS Sans Serif"_s, 9.75, Bold};
    const struct { QString text, given; } clues[] = {
        {u"1. Синонім до дієслова працювати."_s, u"працювати"_s},
        {u"2. Антонім до дієслова ходити (про годинник)."_s, u"ходити"_s},
        {u"3. Синонім до дієслова гострити."_s, u"гострити"_s},
        {u"4. Антонім до дієслова написати."_s, u"написати"_s},
    };
    for (int i = 0; i < 4; ++i) {
        const int top = 1440 + 360 * i;
        note(f, names.nextLabel(), 4920, top, 5415, 330, clues[i].text);
        underline(f, names, 4920, top, 5415, clueFont, clues[i].text, clues[i].text.indexOf(clues[i].given),
                  clues[i].given.size());
    }
    Crossword a;
    a.grid = {.left = 1080, .top = 1440, .rows = 6, .cols = 6, .squareW = 480, .squareH = 480, .boxW = 255,
              .boxH = 285};
    a.numbers = NumberLabels{.width = 255, .height = 375, .points = 9.75, .acrossDx = 360, .downDy = 360};
    a.words = {
        {.number = 1, .dir = Dir::Down, .row = 1, .col = 2, .letters = u"робити"_s, .boxes = boxes(1, 6)},
        {.number = 2, .dir = Dir::Down, .row = 1, .col = 5, .letters = u"стояти"_s,
         .boxes = {u"Text17"_s, u"Text10"_s, u"Text18"_s, u"Text19"_s, u"Text15"_s, u"Text20"_s}},
        {.number = 3, .dir = Dir::Across, .row = 2, .col = 1, .letters = u"точити"_s,
         .boxes = {u"Text7"_s, u"Text2"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text11"_s}},
        {.number = 4, .dir = Dir::Across, .row = 5, .col = 1, .letters = u"стерти"_s,
         .boxes = {u"Text12"_s, u"Text5"_s, u"Text13"_s, u"Text14"_s, u"Text15"_s, u"Text16"_s}},
    };
    a.button = {u"Command1"_s, u"Перевірити"_s, 4920, 3960};
    addCrossword(d, f, a, names);

    f.line(names.nextLine(), 120, 4560, 10440, 4560).fore(0x00FF0000).width(2);

    // Crossword B.
    note(f, names.nextLabel(), 360, 4920, 9855, 495,
         u"Розгадайте кросворд: упишіть по горизонталі дієслова за їхніми значеннями. "
         u"У виділених клітинках прочитаєте, якого виду ці дієслова."_s);
    f.image(u"Image1"_s, 1440, 5640, 9645, 3540).picture(u"kroswordu_b"_s);
    Crossword b;
    b.grid = {.left = 840, .top = 9120, .rows = 11, .cols = 11, .squareW = 600, .squareH = 480, .boxW = 375,
              .boxH = 285};
    b.numbers = NumberLabels{.width = 255, .height = 255, .points = 9.75, .acrossDx = 360};
    wordPerLine(b, Dir::Across, 1,
                {{1, u"вирівнювати"_s, 21}, {1, u"перевертати"_s, 32}, {1, u"прокидатися"_s, 43},
                 {1, u"перевозити"_s, 54},  {2, u"бризкати"_s, 64},    {1, u"винаходити"_s, 72},
                 {2, u"уточнювати"_s, 82},  {1, u"переганяти"_s, 92},  {1, u"розгинатися"_s, 102},
                 {1, u"відкривати"_s, 113}, {2, u"переймати"_s, 123}});
    b.words[10].labelLeft = 960;
    b.keyword = KeywordLine{.dir = Dir::Down, .index = 6, .lines = 0x00FF0000, .cellBack = 0x0080FFFF,
                            .cellFore = 0x00FF0000};
    b.button = {u"Command3"_s, u"Перевірити"_s, 7920, 13800};
    addCrossword(d, f, b, names);
    return d;
}

} // namespace pages::crosswords
