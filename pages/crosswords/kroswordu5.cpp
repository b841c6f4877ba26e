// The last crossword page: crossword H, five adverbs that all begin with the printed syllable "на".
#include "pages/crosswords/crosswords.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::crosswords {

PageDesc kroswordu5()
{
    PageDesc d(u"Kroswordu5"_s, u"Електронний посібник. Кросворди"_s, 11055, 7395);
    Names names;
    auto f = crosswordPage(d,
                           {.frameW = 11575, .frameH = 12735, .headingLeft = 4800,
                            .headingTop = 240, .headingName = u"Label3"_s, .barTop = 6720, .barH = 735,
                            .barControlsTop = 120, .backLeft = 1320, .contentsLeft = 4440},
                           names);

    note(f, u"Label1"_s, 2880, 960, 5055, 375, u"П'ять \"вередливих\" прислівників"_s);
    const QString task =
        u"Згадайте 5 прислівників, які виражають значення впертості, вередливості і починаються з на."_s;
    note(f, u"Label2"_s, 840, 1440, 8775, 735, task);
    underline(f, names, 840, 1440, 8775, {u"MS Sans Serif"_s, 9.75, Bold}, task, task.lastIndexOf(u"на"_s), 2);

    // The syllable box left of the grid, with the printed beginning of every word.
    f.label(u"Label4"_s, 960, 3240, 1335, 1095)
        .caption(u"на"_s)
        .fore(0x000000FF)
        .font(u"MS Sans Serif"_s, 48, Regular)
        .centred()
        .transparent();
    f.line(names.nextLine(), 840, 2520, 6840, 2520);
    f.line(names.nextLine(), 840, 5520, 6840, 5520);
    f.line(names.nextLine(), 840, 2520, 840, 5520);

    Crossword h;
    h.grid = {.left = 2640, .top = 2520, .rows = 5, .cols = 7};
    // Each row holds the rest of its word after the printed "на".
    wordPerLine(h, Dir::Across, 1,
                {{1, u"перекір"_s, 1}, {1, u"вмисне"_s, 8}, {1, u"зло"_s, 14}, {1, u"впаки"_s, 17},
                 {1, u"виворіт"_s, 22}},
                true);
    h.button = {u"Command1"_s, u"Перевірити "_s, 4920, 6000, 1455};
    addCrossword(d, f, h, names);
    return d;
}

} // namespace pages::crosswords
