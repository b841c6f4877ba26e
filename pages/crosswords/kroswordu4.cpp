// The fifth crossword page: crossword G, eight adverbial participles formed from the verbs of
// eight sentences; every word crosses the marked column in its middle.
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu4()
{
    PageDesc d(u"Kroswordu4"_s, u"Електронний посібник.  Зорелинка.  Кросворди"_s, 11055, 7785);
    Names names;
    auto f = crosswordPage(d,
                           {.frameW = 10815, .frameH = 11215, .headingLeft = 4440,
                            .headingTop = 240, .headingName = u"Label3"_s, .barTop = 7200, .barH = 615,
                            .barControlsTop = 120, .backLeft = 840, .contentsLeft = 4560, .nextLeft = 8640,
                            .scrollLeft = 10800, .scrollTop = 0, .scrollH = 7215, .scrollMax = 3767},
                           names);

    note(f, u"Label1"_s, 480, 960, 9015, 1095,
         u"1. Перебудуйте подані нижче речення так, щоб підкреслені дієслова стали дієприслівниками. "
         u"Упишіть утворені дієприслівники в кросворд: кожен із них перетинає виділений стовпчик."_s);

    // Sentence n gives word n; its verb is underlined.
    const struct { QString sentence, verb; } clues[] = {
        {u"1. Хлопчик доїв кашу й побіг на подвір’я."_s, u"доїв"_s},
        {u"2. Цуценя дрижало й тулилося до мене."_s, u"дрижало"_s},
        {u"3. Він марно намагався відчинити двері, а тоді постукав."_s, u"намагався"_s},
        {u"4. Бабуся казала казку й усміхалася."_s, u"казала"_s},
        {u"5. Осінь рясно встелила землю листям і пішла в ліси."_s, u"встелила"_s},
        {u"6. Ми обминули болото й вийшли до річки."_s, u"обминули"_s},
        {u"7. Мати пряла вовну й тихо співала."_s, u"пряла"_s},
        {u"8. Учень ішов до школи й повторював вірш (іду…)."_s, u"ішов"_s},
    };
    const Font clueFont{u"MS Sans Serif"_s, 9.75, Regular};
    QString sentences;
    std::vector<std::pair<qsizetype, qsizetype>> verbs;
    for (const auto& c : clues) {
        if (!sentences.isEmpty())
            sentences += u'\n';
        verbs.push_back({sentences.size() + c.sentence.indexOf(c.verb), c.verb.size()});
        sentences += c.sentence;
    }
    note(f, u"Label2"_s, 1200, 2400, 6015, 2055, sentences, clueFont.points, clueFont.style);
    for (const auto& [at, length] : verbs)
        underline(f, names, 1200, 2400, 6015, clueFont, sentences, at, length);

    // Each word begins so that its middle letter falls in column 7, the keyword column.
    Crossword g;
    g.grid = {.left = 1800, .top = 5160, .rows = 8, .cols = 12};
    g.numbers = NumberLabels{};
    wordPerLine(g, Dir::Across, 1,
                {{5, u"доївши"_s, 1, u"Label7"_s},       {4, u"дрижачи"_s, 7, u"Label4"_s},
                 {2, u"намагавшись"_s, 14, u"Label11"_s}, {5, u"кажучи"_s, 25, u"Label8"_s},
                 {3, u"встеливши"_s, 31, u"Label10"_s},   {3, u"обминувши"_s, 40, u"Label9"_s},
                 {4, u"прядучи"_s, 49, u"Label6"_s},      {5, u"ідучи"_s, 57, u"Label5"_s}});
    g.keyword = KeywordLine{.dir = Dir::Down, .index = 7, .lines = 0x00FF0000};
    g.button = {u"Command1"_s, u"Перевірити"_s, 6960, 9360, 1455, 495};
    addCrossword(d, f, g, names);
    return d;
}

} // namespace pages::crosswords
