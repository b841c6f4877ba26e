// Forms of address: what one is, the endings of the vocative in a ruled table, and the commas,
// exclamation marks and interjections around an address. A banner across the top of the frame
// covers its caption of blanks; the heading label carries the title.
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

PageDesc swertanna()
{
    Theory t;
    t.name = u"Swertanna"_s;
    t.caption = u"Електронний посібник. Зорелинка "_s;
    t.clientWidth = 10920;
    t.clientHeight = 7935;
    t.frame = {-120, 0, 11575, 16405};
    const Font arial12Bold{u"@Arial Unicode MS"_s, 12, Bold}, arial12{u"@Arial Unicode MS"_s, 12, Regular};
    t.title = {TitlePlace::Heading, u"Звертання "_s, 230, 0, {u"@Arial Unicode MS"_s, 14.25, Bold}, 0x00000000,
               u"Label15"_s, {4440, 720, 2655, 495}, true, true};
    t.scrolls = {{u"VScroll1"_s, {10680, 0, 375, 7215}, 8767}};
    t.bar = {u"Frame2"_s, {0, 7080, 0, 855}, 0x0080FF80, {0, 120, 11055, 735}};
    t.buttons = {
        {u"Command1"_s, u"Повернутися "_s, {1680, 360, 1335, 375}, u"Rosdilowi1"_s},
        {u"Command2"_s, u"Зміст "_s, {3600, 360, 1455, 375}, u"Smict"_s},
        {u"Command3"_s, u"Повторення "_s, {6120, 360, 1575, 375}, u"Powtorenna"_s},
    };
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image1"_s, {0, 0, 10935, 615}, u"banner_585x41"_s);

    const Texts texts(u"swertanna"_s);
    const auto text = [&](const QString& name, const Font& font, const Box& at) {
        return textLabel(f, texts, name, at, font, 0x00000000, true);
    };
    text(u"Label1"_s, arial12Bold, {240, 1680, 9615, 1455});
    text(u"Label2"_s, arial12Bold, {3120, 3600, 4575, 375}).centred();

    // The endings of the vocative, each over two words that take it.
    LabelTable endings;
    endings.rules = gridRules({480, 3120, 5400, 7440, 9720}, {4800, 5520, 7320});
    const int columns[] = {480, 3120, 5400, 7440, 9720};
    const int headLefts[] = {1320, 3600, 6120, 7920}, wordLefts[] = {1080, 3360, 5400, 7680};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        endings.cells.push_back({columns[i], 4800, columns[i + 1], 5520, texts[u"Ending"_s + n], arial12Bold, 0,
                                 Align::Center, u"Label"_s + QString::number(3 + i), headLefts[i], 4920});
        endings.cells.push_back({columns[i], 5520, columns[i + 1], 7320, texts[u"Words"_s + n], arial12, 0,
                                 i == 0 ? Align::Left : Align::Center, u"Label"_s + QString::number(7 + i),
                                 wordLefts[i] + (i == 2 ? 45 : 0), 5640});
    }
    labelTable(f, endings);

    const Font sans12Bold{u"MS Sans Serif"_s, 12, Bold}, sans{u"MS Sans Serif"_s, 9.75, Regular},
        sansBold{u"MS Sans Serif"_s, 9.75, Bold};
    text(u"Label11"_s, sans12Bold, {480, 7680, 9375, 1095});
    text(u"Label12"_s, sans12Bold, {3240, 8760, 4815, 495}).centred();
    text(u"Label13"_s, sans, {480, 9600, 9375, 1320});
    text(u"Label14"_s, sans, {480, 10920, 9375, 1200});
    text(u"Label16"_s, sansBold, {480, 12120, 9375, 960});
    text(u"Label17"_s, sans, {480, 13080, 9375, 720});
    text(u"Label18"_s, sans12Bold, {480, 13800, 9375, 720});
    text(u"Label19"_s, sans, {480, 14520, 8055, 855});
    return d;
}

} // namespace pages::topics::rosdilowi
