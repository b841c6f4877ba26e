// The second crossword page: crossword C, words with particles on the given column "Частка", and
// crossword D, adverbs that are synonyms of given words.
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu1()
{
    PageDesc d(u"Kroswordu1"_s, u"Електронний посібник. Зорелинка. Кросворди"_s, 11430, 7350);
    Names names;
    auto f = crosswordPage(d,
                           {.frameW = 11175, .frameH = 11735, .headingLeft = 4800,
                            .headingTop = 360, .barTop = 6600, .barH = 735, .barControlsTop = 240, .backLeft = 1440,
                            .contentsLeft = 5760, .nextLeft = 8520, .scrollLeft = 11160, .scrollTop = -120,
                            .scrollH = 6735, .scrollMax = 4767},
                           names);

    // Crossword C.
    note(f, names.nextLabel(), 360, 1080, 4335, 330, u"Впишіть у клітинки частки . "_s);
    const struct { int top, height; QString text; } clues[] = {
        {1440, 330, u"1. Питальна частка + «мало»."_s},
        {1800, 330, u"2. Заперечна частка + «як»."_s},
        {2160, 330, u"3. Вказівна частка + «де»."_s},
        {2520, 330, u"4. Підсилювальна частка: «все-…»."_s},
        {2880, 570, u"5. Прислівник «куди» зі словотворчою часткою."_s},
        {3480, 330, u"6. Словотворча частка + «як»."_s},
    };
    for (const auto& c : clues)
        note(f, names.nextLabel(), 720, c.top, 3555, c.height, c.text, 8.25, Bold | Italic);
    Crossword c;
    c.grid = {.left = 4920, .top = 1200, .rows = 6, .cols = 7};
    c.numbers = NumberLabels{};
    c.words = {
        {.number = 1, .dir = Dir::Across, .row = 1, .col = 2, .letters = u"[Ч]имало"_s, .boxes = boxes(1, 6)},
        {.number = 2, .dir = Dir::Across, .row = 2, .col = 2, .letters = u"[а]ніяк"_s, .boxes = boxes(7, 5)},
        {.number = 3, .dir = Dir::Across, .row = 3, .col = 1, .letters = u"о[с]ьде"_s, .boxes = boxes(12, 5)},
        {.number = 4, .dir = Dir::Across, .row = 4, .col = 2, .letters = u"[т]аки"_s, .boxes = boxes(17, 4)},
        {.number = 5, .dir = Dir::Across, .row = 5, .col = 2, .letters = u"[к]удись"_s, .boxes = boxes(21, 6)},
        {.number = 6, .dir = Dir::Across, .row = 6, .col = 2, .letters = u"[а]бияк"_s, .boxes = boxes(27, 5)},
    };
    c.prefilled = {.back = 0x0000FFFF, .fore = 0x000000FF};
    c.button = {u"Command1"_s, u"Перевірити"_s, 2160, 4320, 2055};
    addCrossword(d, f, c, names);
    d.at(u"Text1"_s).font(u"MS Sans Serif"_s, 8.25, Bold);

    f.line(names.nextLine(), 240, 5040, 10440, 5040).fore(0x00FF0000).width(2);

    // Crossword D.
    note(f, names.nextLabel(), 600, 5280, 9975, 330,
         u"Розгадайте кросворд, вписавши у порожні клітинки синоніми до поданих слів."_s);
    note(f, names.nextLabel(), 720, 5880, 9735, 330,
         u"1. Іноді. 2. Недбало. 3. Вкрай, неодмінно. 4. Донизу. 5. Голосно. 6. На вічні часи. 7. Ввічливо."_s)
        .fore(0x00FF0000);
    Crossword dd;
    dd.grid = {.left = 2160, .top = 6720, .rows = 7, .cols = 6, .squareW = 600, .squareH = 480, .boxW = 375,
               .boxH = 285};
    dd.numbers = NumberLabels{};
    wordPerLine(dd, Dir::Across, 1,
                {{2, u"часом"_s, 32}, {2, u"абияк"_s, 37}, {2, u"конче"_s, 42}, {1, u"додолу"_s, 47},
                 {1, u"гучно"_s, 53}, {1, u"навіки"_s, 58}, {2, u"чемно"_s, 64}});
    dd.words[6].labelLeft = 2280;
    dd.button = {u"Command3"_s, u"Перевірити"_s, 7200, 9600};
    addCrossword(d, f, dd, names);
    return d;
}

} // namespace pages::crosswords
