// The participle's theory: the participle as a form of the verb, active and passive participles,
// the participial phrase and its commas, the impersonal forms in -но and -то, -н- and -нн-, and
// "не" with participles.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка"_s;
constexpr std::uint32_t kDarkGreen = 0x0000C000;

TheoryButton section(const Box& at, const QString& caption = u"Дієприкметник"_s, std::uint32_t back = 0x0000FF00)
{
    return {u"Command1"_s, caption, at, u"Dijeprukmetnuk"_s, false, back};
}

} // namespace

PageDesc dijeprukmetnuk1()
{
    Theory t = theory(u"Dijeprukmetnuk1"_s, kCaption + u' ', 10725, 7605);
    t.frame = {0, 0, 10555, 28135};
    t.title = {TitlePlace::Frame, u"Дієприкметник як особлива форма дієслова"_s, 40, 1};
    // The bar starts above the window's top edge: part of its upper arrow lies outside.
    t.scrolls = {{u"VScroll1"_s, {10440, -120, 375, 7095}, 19767}};
    t.bar = {u"Frame2"_s, {0, 6840, 0, 810}, 0x00C0FFC0, {0, 120, 10815, 615}};
    t.buttons = {section({2520, 240, 2055, 375}), contentsButton({5280, 240, 1815, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image1"_s, {480, 1320, 9570, 13965}, u"participle_scheme_654x875"_s);
    textPicture(f, u"Image2"_s, {360, 15960, 9285, 9975}, u"dijeprukmetnuk1_definition"_s);
    return d;
}

PageDesc dijeprukmetnuk2()
{
    Theory t = theory(u"Dijeprukmetnuk2"_s, kCaption + u' ', 10695, 7455);
    t.fixedBorder = true;
    t.frame = {0, 0, 10515, 24000};
    t.title = {TitlePlace::Frame, u"Активні і пасивні дієприкметники"_s, 53, 0};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 255, 6855}, 16767}};
    t.bar = {u"Frame2"_s, {0, 6720, 0, 840}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({2160, 240, 2055, 375}), contentsButton({4680, 240, 1575, 375}, u"Зміст"_s)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {360, 480, 9405, 825}, u"dijeprukmetnuk2_kinds"_s);
    textPicture(f, u"Image2"_s, {480, 1440, 9045, 11505}, u"dijeprukmetnuk2_meaning"_s);
    textPicture(f, u"Image3"_s, {480, 12600, 9285, 1305}, u"dijeprukmetnuk2_suffixes"_s);
    textPicture(f, u"Image4"_s, {600, 14280, 9195, 9150}, u"dijeprukmetnuk2_table"_s);
    // Underlines the table's heading, in the gap left for it above the table.
    rule(f, u"Line1"_s, {480, 15600, 9600, 15600});
    return d;
}

PageDesc dijeprukmetnuk3()
{
    Theory t = theory(u"Dijeprukmetnuk3"_s, kCaption, 10680, 7455);
    t.frame = {0, 0, 11335, 15800};
    t.title = {TitlePlace::Frame, u"Дієприкметниковий зворот"_s, 61, 0};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 255, 6855}, 9000}};
    t.bar = {u"Frame2"_s, {0, 6720, 0, 735}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({4080, 240, 1455, 375}), contentsButton({6000, 240, 1335, 375})};
    PageDesc d = theoryPage(t);
    textPicture(d.at(u"Frame1"_s), u"Image1"_s, {360, 360, 9285, 14895}, u"dijeprukmetnuk3_phrase"_s);
    return d;
}

PageDesc dijeprukmetnuk4()
{
    Theory t = theory(u"Dijeprukmetnuk4"_s, kCaption, 10665, 7515);
    t.frame = {0, 0, 11335, 14015};
    // The title as the page has it: no hyphen before the second ending.
    t.title = {TitlePlace::Frame, u"Безособові дієслівні форми на -но, то"_s, 49, 0};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 255, 6975}, 6767}};
    t.bar = {u"Frame2"_s, {0, 6840, 0, 735}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({3120, 120, 1815, 375}, u"Дієприкметник"_s, kDarkGreen), contentsButton({5400, 120, 1215, 375}, u"Зміст "_s, kDarkGreen)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {480, 720, 9165, 6585}, u"dijeprukmetnuk4_forms"_s);
    textPicture(f, u"Image2"_s, {1080, 8040, 8655, 5085}, u"dijeprukmetnuk4_compare"_s);
    // Parts the comparison's examples from its features.
    rule(f, u"Line1"_s, {1200, 10200, 8040, 10200});
    return d;
}

PageDesc dijeprukmetnuk5()
{
    Theory t = theory(u"Dijeprukmetnuk5"_s, kCaption + u' ', 10665, 7335);
    t.frame = {0, 0, 11335, 8135};
    t.title = {TitlePlace::Picture};
    // At its maximum the scroll shows the frame down to 1267 + 6600 = 7867: the picture's text
    // ends above that; its blank foot, which runs past the frame, never shows.
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 6735}, 1267}};
    t.bar = {u"Frame2"_s, {-120, 6600, 11575, 735}, 0x00C0FFC0, {120, 120, 10695, 615}};
    t.buttons = {section({3720, 240, 1935, 375}, u"Дієприкметник "_s, kDarkGreen), contentsButton({5880, 240, 1575, 375}, u"Зміст "_s, kDarkGreen)};
    PageDesc d = theoryPage(t);
    textPicture(d.at(u"Frame1"_s), u"Image1"_s, {480, 600, 9285, 7890}, u"dijeprukmetnuk5_n_nn"_s);
    return d;
}

PageDesc dijeprukmetnuk6()
{
    Theory t = theory(u"Dijeprukmetnuk6"_s, kCaption + u' ', 10620, 6975);
    t.frame = {0, 0, 10575, 7375};
    // The title stands in the picture at the top; the frame's caption is blanks only.
    t.title = {TitlePlace::Picture, {}, 133, 0};
    t.bar = {u"Frame2"_s, {0, 6240, 0, 735}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({3000, 240, 1575, 375}), contentsButton({5400, 240, 1455, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s).font(u"MS Sans Serif"_s, 12);
    // No page scroll: the lowest 150 twips of the columns, a blank margin, lie under the bar.
    picture(f, u"Image1"_s, {1200, 240, 9645, 570}, u"dijeprukmetnuk6_title"_s, false);
    picture(f, u"Image2"_s, {240, 840, 9870, 5550}, u"dijeprukmetnuk6_ne"_s, false);
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Dijeprukmetnuk1"_s, dijeprukmetnuk1);
    r.add(u"Dijeprukmetnuk2"_s, dijeprukmetnuk2);
    r.add(u"Dijeprukmetnuk3"_s, dijeprukmetnuk3);
    r.add(u"Dijeprukmetnuk4"_s, dijeprukmetnuk4);
    r.add(u"Dijeprukmetnuk5"_s, dijeprukmetnuk5);
    r.add(u"Dijeprukmetnuk6"_s, dijeprukmetnuk6);
}

} // namespace pages::topics::dijeprukmetnuk
