// The conjunction's theory: the conjunction as a part of speech, the coordinating and the
// subordinating conjunctions, and how conjunctions are spelt.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка "_s;

TheoryButton section(const Box& at, const QString& name = u"Command1"_s, std::uint32_t back = 0x0000FF00)
{
    return {name, u"Сполучник"_s, at, u"Spolychnuk"_s, false, back};
}

} // namespace

PageDesc spoluchnuk1()
{
    Theory t;
    t.name = u"Spoluchnuk1"_s;
    t.caption = kCaption;
    t.clientWidth = 10875;
    t.clientHeight = 7455;
    t.fixedBorder = true;
    t.frame = {0, 600, 11215, 12655};
    t.scrolls = {{u"VScroll1"_s, {10560, 0, 375, 6735}, 5767}};
    t.bar = {u"Frame2"_s, {-120, 6720, 11055, 735}, 0x0080FF80, {-1440, 0, 12495, 735}};
    t.buttons = {section({2280, 240, 1215, 375}, u"Spolychnuk1"_s, 0x0080FF80), contentsButton({4080, 240, 1335, 375}, u"Зміст "_s, 0x0080FF80)};
    t.strip = TopStrip{u"Frame3"_s, {0, 0, 10575, 615}, u"Frame3"_s, {{{-1680, 0, 12255, 735}, u"banner_585x41"_s, true}}};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image2"_s, {720, 2760, 8535, 3510}, u"conjunction_scheme_569x234"_s, false);
    textPicture(f, u"Image1"_s, {120, 1080, 9405, 2250}, u"spoluchnuk1_definition"_s);
    textPicture(f, u"Image3"_s, {600, 7200, 8670, 4395}, u"spoluchnuk1_kinds"_s);
    return d;
}

PageDesc spolychnuk2()
{
    Theory t;
    t.name = u"Spolychnuk2"_s;
    t.caption = kCaption;
    t.clientWidth = 10680;
    t.clientHeight = 7560;
    t.frame = {-120, 360, 10455, 28000};
    // The frame title lies under the top strip and never shows; the heading label shows the title.
    t.title = {TitlePlace::Frame, u"  Сполучники сурядності і підрядності "_s, 138, 1, {u"MS Sans Serif"_s, 12, Bold},
               0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 7095}, 20767}};
    t.bar = {u"Frame2"_s, {0, 6960, 10695, 675}, 0x00C0FFC0, {0, 120, 10935, 615}};
    t.buttons = {section({2280, 120, 1215, 495}), contentsButton({4920, 120, 1335, 495})};
    t.strip = TopStrip{u"Frame3"_s, {0, 0, 10335, 615}, u"Frame3"_s, {{{0, 0, 10935, 615}, u"banner_585x41"_s, true}}};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    f.label(u"Label1"_s, 3000, 480, 4575, 375)
        .caption(u"  Сполучники сурядності і підрядності "_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .fore(0x00FF0000)
        .transparent();
    textPicture(f, u"Image1"_s, {360, 1200, 9360, 3450}, u"spolychnuk2_coordinating"_s);
    textPicture(f, u"Image2"_s, {600, 5400, 8565, 4845}, u"spolychnuk2_subordinating"_s);
    textPicture(f, u"Image3"_s, {-120, 11040, 9930, 15990}, u"spolychnuk2_use"_s);
    return d;
}

PageDesc spolychnuk3()
{
    Theory t;
    t.name = u"Spolychnuk3"_s;
    t.caption = kCaption;
    t.clientWidth = 10605;
    t.clientHeight = 7380;
    t.frame = {0, 0, 10215, 10535};
    t.title = {TitlePlace::Frame, u"Правопис сполучників"_s, 67, 1};
    t.scrolls = {{u"VScroll1"_s, {10200, 0, 375, 6735}, 3067}};
    t.bar = {u"Frame2"_s, {0, 6720, 10575, 735}, 0x0080C0FF, {0, 0, 11895, 735}};
    t.buttons = {section({2160, 240, 1455, 495}), contentsButton({4440, 240, 1455, 495})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image1"_s, {240, 360, 2295, 2655}, u"pupil_sign_218x274"_s);
    textPicture(f, u"Image2"_s, {2760, 480, 6150, 2820}, u"spolychnuk3_together"_s);
    textPicture(f, u"Image3"_s, {240, 3360, 9405, 6480}, u"spolychnuk3_apart"_s);
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Spoluchnuk1"_s, spoluchnuk1);
    r.add(u"Spolychnuk2"_s, spolychnuk2);
    r.add(u"Spolychnuk3"_s, spolychnuk3);
}

} // namespace pages::topics::spolychnuk
