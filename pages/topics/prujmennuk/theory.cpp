// The preposition's theory: the preposition as an auxiliary part of speech, primary and derived
// prepositions, and how prepositions are spelt.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка"_s;

TheoryButton section(const Box& at) { return {u"Command1"_s, u"Прийменник"_s, at, u"Prujmennuk"_s}; }

} // namespace

PageDesc prujmennuk1()
{
    Theory t;
    t.name = u"Prujmennuk1"_s;
    t.caption = kCaption + u' ';
    t.clientWidth = 10365;
    t.clientHeight = 7440;
    t.frame = {0, 0, 10095, 15415};
    t.title = {TitlePlace::Frame, u"Прийменник як службова частина мови"_s, 43, 0};
    t.scrolls = {{u"VScroll1"_s, {10080, 0, 255, 6735}, 8467}};
    t.bar = {u"Frame2"_s, {0, 6720, 0, 735}, 0x0080FF80, {0, 120, 10695, 615}};
    t.buttons = {section({3120, 240, 1695, 375}), contentsButton({5040, 6960, 1575, 375}, u"Зміст "_s, 0x0000FF00, true)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 360, 9525, 2175}, u"prujmennuk1_definition"_s);
    picture(f, u"Image2"_s, {600, 2520, 8160, 3690}, u"preposition_scheme_544x246"_s);
    textPicture(f, u"Image3"_s, {240, 7080, 9045, 7785}, u"prujmennuk1_meaning"_s);
    return d;
}

PageDesc prujmennuk2()
{
    Theory t;
    t.name = u"Prujmennuk2"_s;
    t.caption = kCaption;
    t.clientWidth = 10485;
    t.clientHeight = 7080;
    t.fixedBorder = true;
    t.frame = {-120, 0, 10255, 18300};
    t.title = {TitlePlace::Frame, u"Непохідні й похідні прийменники"_s, 39, 0, {u"MS Sans Serif"_s, 9.75, Bold}, 0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10080, 0, 375, 6495}, 11767}};
    t.bar = {u"Frame2"_s, {0, 6360, 0, 720}, 0x0080FF80, {0, 120, 10815, 615}};
    t.buttons = {section({2760, 240, 1815, 375}), contentsButton({4800, 240, 1575, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 840, 9405, 8640}, u"prujmennuk2_kinds"_s);
    // Blanks the picture's last two lines.
    patch(f, u"Label1"_s, {240, 8520, 9615, 855});
    textPicture(f, u"Image2"_s, {-360, 9480, 9420, 2655}, u"prujmennuk2_table"_s);
    textPicture(f, u"Image3"_s, {1080, 12240, 8295, 3915}, u"prujmennuk2_formation"_s);
    return d;
}

PageDesc prujmennuk3()
{
    Theory t;
    t.name = u"Prujmennuk3"_s;
    t.caption = kCaption;
    t.clientWidth = 10740;
    t.clientHeight = 7500;
    // The frame opens just under the top strip, so that its title shows until the first scroll.
    t.frame = {-120, 360, 10875, 25170};
    t.title = {TitlePlace::Frame, u"Правопис прийменників"_s, 48, 0, {u"MS Sans Serif"_s, 9.75, Bold}, 0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 375, 6975}, 17067}};
    t.bar = {u"Frame2"_s, {0, 6840, 0, 735}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({2760, 120, 1575, 375}), contentsButton({5520, 120, 1455, 375}, u"Зміст"_s)};
    t.strip = TopStrip{u"Frame3"_s, {0, 0, 10455, 375}, u"Frame3"_s,
                       {{{0, 0, 6030, 330}, u"banner_402x22"_s, false}, {{4440, 0, 6030, 330}, u"banner_402x22"_s, false}}};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {720, 720, 8025, 4620}, u"prujmennuk3_table"_s);
    textPicture(f, u"Image2"_s, {720, 6000, 9405, 13185}, u"prujmennuk3_compound"_s);
    textPicture(f, u"Image3"_s, {720, 19440, 9285, 4065}, u"prujmennuk3_phrases"_s);
    patch(f, u"Label1"_s, {3360, 21960, 6615, 735}, u"на ходу, до речі, з розгону"_s).font(u"MS Sans Serif"_s, 12, Italic);
    patch(f, u"Label2"_s, {1320, 22320, 1935, 375});
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Prujmennuk1"_s, prujmennuk1);
    r.add(u"Prujmennuk2"_s, prujmennuk2);
    r.add(u"Prujmennuk3"_s, prujmennuk3);
}

} // namespace pages::topics::prujmennuk
