// The adverb's theory: its meaning and role, its classes, its degrees of comparison, -нн- and -н-,
// "не" and "ні" with adverbs, and how adverbs are written together, apart and with a hyphen.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка"_s;

TheoryButton section(const Box& at) { return {u"Command1"_s, u"Прислівник"_s, at, u"Prusliwnuk"_s}; }

} // namespace

PageDesc prusliwnuk1()
{
    Theory t = theory(u"Prusliwnuk1"_s, kCaption + u' ', 10680, 7290);
    t.frame = {0, 0, 10815, 29155};
    t.title = {TitlePlace::Frame, u"Прислівник: загальне значення, синтаксична роль"_s, 58, 0, {u"MS Sans Serif"_s, 9.75, Bold},
               0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 6735}, 21767}};
    t.bar = {u"Frame2"_s, {0, 6720, 0, 615}, 0x0080C0FF, {0, 0, 11295, 735}};
    t.buttons = {section({3480, 120, 1455, 375}), contentsButton({5400, 120, 1095, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {2400, 360, 9645, 13575}, u"prusliwnuk1_rhyme"_s);
    picture(f, u"Image2"_s, {480, 14400, 9600, 4170}, u"adverb_scheme_648x278"_s);
    textPicture(f, u"Image3"_s, {480, 18840, 9525, 4125}, u"prusliwnuk1_definition"_s);
    textPicture(f, u"Image4"_s, {480, 23280, 9285, 3390}, u"prusliwnuk1_role"_s);
    return d;
}

PageDesc prusliwnuk2()
{
    Theory t = theory(u"Prusliwnuk2"_s, kCaption, 10770, 7590);
    t.frame = {0, 0, 11455, 15015};
    t.title = {TitlePlace::Frame, u"Розряди прислівників"_s, 66, 0};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 375, 6975}, 7767}};
    t.bar = {u"Frame2"_s, {0, 6960, 0, 660}, 0x0080C0FF, {0, 0, 10815, 615}};
    t.buttons = {section({4080, 120, 1335, 375}), contentsButton({6120, 120, 1335, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {480, 360, 9405, 945}, u"prusliwnuk2_classes"_s);
    textPicture(f, u"Image2"_s, {240, 1800, 9810, 6045}, u"prusliwnuk2_attributive"_s);
    textPicture(f, u"Image3"_s, {240, 7680, 9810, 4815}, u"prusliwnuk2_circumstantial"_s);
    return d;
}

PageDesc prusliwnuk3()
{
    Theory t = theory(u"Prusliwnuk3"_s, kCaption, 10710, 7320);
    t.frame = {0, 0, 10375, 20015};
    t.title = {TitlePlace::Frame, u"Ступені порівняння"_s, 57, 0};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 6810}, 12767}};
    t.bar = {u"Frame2"_s, {0, 6600, 0, 735}, 0x00C0FFC0, {0, 120, 11175, 615}};
    t.buttons = {section({3480, 240, 1455, 375}), contentsButton({5400, 240, 1335, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {360, 960, 9300, 11805}, u"prusliwnuk3_degrees"_s);
    textPicture(f, u"Image2"_s, {360, 13680, 8955, 3960}, u"prusliwnuk3_forms"_s);
    return d;
}

PageDesc prusliwnuk4()
{
    Theory t = theory(u"Prusliwnuk4"_s, kCaption, 11070, 6780);
    t.frame = {-120, 0, 11100, 8015};
    t.title = {TitlePlace::Frame, u"Букви -нн- та -н- у прислівниках"_s, 54, 0, {u"Arial"_s, 9.75, Bold}};
    t.scrolls = {{u"VScroll1"_s, {10800, 0, 255, 6135}, 1767}};
    t.bar = {u"Frame2"_s, {0, 6120, 0, 855}, 0x0080C0FF, {0, 0, 11295, 735}};
    t.buttons = {section({3720, 240, 1575, 375}), contentsButton({5880, 240, 1575, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {0, 600, 9645, 4980}, u"prusliwnuk4_rules"_s);
    // A memory rhyme with its key words underlined in red.
    f.label(u"Label1"_s, 4560, 5640, 2655, 495)
        .caption(u"Запам'ятай!"_s)
        .font(u"@Arial Unicode MS"_s, 12)
        .fore(0x00FF0000)
        .transparent();
    f.label(u"Label2"_s, 4320, 6360, 3735, 1095)
        .caption(u"Скільки н у прикметнику,\nстільки й у прислівнику:\nшалений — шалено,\nстаранний — старанно."_s)
        .font(u"MS Sans Serif"_s, 9.75)
        .fore(0x00FF0000)
        .transparent();
    rule(f, u"Line1"_s, {4320, 6600, 5040, 6600, 1, 0x000000FF});
    rule(f, u"Line2"_s, {5640, 6600, 6960, 6600, 1, 0x000000FF});
    rule(f, u"Line3"_s, {4320, 6840, 6600, 6840, 1, 0x000000FF});
    rule(f, u"Line4"_s, {5640, 7080, 6600, 7080, 1, 0x000000FF});
    return d;
}

PageDesc prusliwnuk5()
{
    Theory t = theory(u"Prusliwnuk5"_s, kCaption, 10680, 7485);
    t.frame = {0, 0, 11215, 10895};
    t.title = {TitlePlace::Frame, u"Не і ні з прислівниками"_s, 54, 1, {u"MS Sans Serif"_s, 12, Bold}, 0x00FF0000};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 6735}, 3767}};
    t.bar = {u"Frame2"_s, {0, 6720, 0, 855}, 0x0080C0FF, {0, 0, 11295, 735}};
    t.buttons = {section({3360, 240, 2055, 375}), contentsButton({5880, 240, 1575, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 840, 10005, 9390}, u"prusliwnuk5_ne"_s);
    // The heading of the picture's second section, in its own words.
    patch(f, u"Label1"_s, {2880, 8400, 5655, 375}, u"Ні з прислівниками"_s)
        .font(u"MS Sans Serif"_s, 13.5)
        .fore(0x00FF0000);
    return d;
}

PageDesc prusliwnuk6()
{
    Theory t = theory(u"Prusliwnuk6"_s, kCaption + u' ', 11055, 8055);
    t.frame = {-120, 0, 11335, 39935};
    t.title = {TitlePlace::Frame, u"Правопис прислівників"_s, 65, 0};
    t.scrolls = {{u"VScroll1"_s, {10800, 0, 255, 7455}, 32567}};
    t.bar = {u"Frame2"_s, {0, 7200, 0, 935}, 0x00C0FFC0, {0, 120, 11295, 735}};
    t.buttons = {section({3840, 120, 1815, 495}), contentsButton({5880, 120, 1575, 495})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 360, 10485, 13860}, u"prusliwnuk6_together"_s);
    textPicture(f, u"Image2"_s, {240, 14520, 9525, 13860}, u"prusliwnuk6_hyphen"_s);
    textPicture(f, u"Image3"_s, {600, 28560, 8085, 3255}, u"prusliwnuk6_apart"_s);
    textPicture(f, u"Image4"_s, {600, 32040, 9165, 7935}, u"prusliwnuk6_poem"_s);
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Prusliwnuk1"_s, prusliwnuk1);
    r.add(u"Prusliwnuk2"_s, prusliwnuk2);
    r.add(u"Prusliwnuk3"_s, prusliwnuk3);
    r.add(u"Prusliwnuk4"_s, prusliwnuk4);
    r.add(u"Prusliwnuk5"_s, prusliwnuk5);
    r.add(u"Prusliwnuk6"_s, prusliwnuk6);
}

} // namespace pages::topics::prusliwnuk
