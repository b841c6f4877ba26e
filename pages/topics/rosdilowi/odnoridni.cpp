// Punctuation between homogeneous members of the sentence: fourteen paragraphs down a fixed
// window. Two bars move the frame, each by its own value: VScroll2, the page scroll, in front of
// VScroll1, a sliver of the default range that still takes the focus and its keys.
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

PageDesc odnoridni()
{
    Theory t;
    t.name = u"Odnoridni"_s;
    t.caption = u"Електронний посібник. Зорелинка"_s;
    t.clientWidth = 10800;
    t.clientHeight = 7785;
    t.fixedBorder = true;
    t.frame = {0, 0, 12500, 18000};
    t.title = {TitlePlace::Frame, u"Розділові знаки між однорідними членами речення"_s, 29, 1,
               {u"MS Sans Serif"_s, 12, Bold}, 0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 255, 30}, 32767}, {u"VScroll2"_s, {10560, 0, 255, 7215}, 10767}};
    // The bar reaches far below the window, which cuts the foot off its buttons.
    t.bar = {u"Frame2"_s, {-120, 7200, 10935, 3075}, 0x0080C0FF, {0, 0, 10935, 735}};
    const Font buttons{u"@Arial Unicode MS"_s, 12, Bold};
    t.buttons = {
        {u"Command3"_s, u"Повернутися "_s, {2160, 240, 1935, 375}, u"Rosdilowi1"_s, false, 0x0000C000, buttons},
        {u"Command1"_s, u"Зміст"_s, {4560, 240, 1215, 375}, u"Smict"_s, false, 0x0000C000, buttons},
        {u"Command2"_s, u"Повторення "_s, {6120, 240, 1935, 375}, u"Powtorenna"_s, false, 0x0000C000, buttons},
    };
    PageDesc d = theoryPage(t);
    d.placedAt(150, 435);
    d.tabOrder = {u"Command2"_s, u"Command1"_s, u"VScroll1"_s, u"VScroll2"_s, u"Command3"_s};

    // Opaque paragraphs, each a little over the next one's top; the lower one lies in front.
    const Texts texts(u"odnoridni"_s);
    auto f = d.at(u"Frame1"_s);
    const auto text = [&](int n, const Font& font, int left, int top, int width, int height) {
        return textLabel(f, texts, u"Label"_s + QString::number(n), {left, top, width, height}, font, 0x00000000, true);
    };
    const QString sans = u"MS Sans Serif"_s, arial = u"@Arial Unicode MS"_s;
    text(1, {sans, 13.5}, 120, 480, 10095, 975);
    text(2, {sans, 12}, 120, 1560, 9735, 1935);
    f.label(u"Label3"_s, 240, 3720, 10095, 615)
        .caption(u"Розділові знаки між однорідними членами речення \n"_s)
        .font(arial, 14.25)
        .back(kTheoryGreen)
        .centred();
    text(4, {arial, 12}, 120, 4200, 9855, 420);
    text(5, {arial, 9.75}, 120, 4560, 9855, 2895);
    text(6, {arial, 12, Bold}, 120, 7440, 9855, 1500);
    text(7, {arial, 12}, 120, 8880, 9855, 2175);
    text(8, {arial, 12, Bold}, 120, 11040, 9855, 780);
    text(9, {arial, 12}, 120, 11760, 9855, 420);
    text(10, {arial, 12}, 120, 12120, 9855, 540);
    text(11, {arial, 12}, 120, 12600, 9855, 1140);
    text(12, {arial, 12, Bold}, 120, 13680, 9855, 900);
    text(13, {arial, 12, Bold}, 120, 14520, 9855, 1140);
    text(14, {arial, 12}, 120, 15600, 9615, 855);
    return d;
}

} // namespace pages::topics::rosdilowi
