// Direct speech: what it is, the patterns of its punctuation with examples, and dialogue. Two
// patches without caption blank out the source under one example, across a line end.
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

PageDesc pramaMowa()
{
    Theory t;
    t.name = u"Prama_mowa"_s;
    t.caption = u"Електронний посібник. Зорелинка "_s;
    t.clientWidth = 10890;
    t.clientHeight = 7230;
    t.frame = {0, 0, 10755, 16295};
    t.title = {TitlePlace::Frame, u"Пряма мова"_s, 88, 116};
    t.scrolls = {{u"VScroll1"_s, {10560, 0, 375, 6615}, 9000}};
    t.bar = {u"Frame2"_s, {0, 6600, 0, 690}, 0x0080FF80, {0, 120, 10935, 615}};
    t.buttons = {
        {u"Command1"_s, u"Повернутися "_s, {1800, 240, 1215, 375}, u"Rosdilowi1"_s},
        {u"Command2"_s, u"Зміст "_s, {3480, 240, 1575, 375}, u"Smict"_s},
        {u"Command3"_s, u"Повторення  "_s, {5520, 240, 1455, 365}, u"Powtorenna"_s},
    };
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {720, 600, 10005, 15165}, u"prama_mowa"_s);
    patch(f, u"Label1"_s, {8400, 12120, 735, 375});
    patch(f, u"Label2"_s, {960, 12480, 2295, 495});
    return d;
}

} // namespace pages::topics::rosdilowi
