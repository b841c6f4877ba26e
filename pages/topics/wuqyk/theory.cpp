// The interjection's theory: the interjection as a part of speech of its own, its classes,
// its spelling, and the commas and exclamation marks that set it off.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/wuqyk/wuqyk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::wuqyk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка "_s;

TheoryButton section(const Box& at) { return {u"Command1"_s, u"Вигук "_s, at, u"Wuqyk"_s}; }

} // namespace

PageDesc wugyk1()
{
    Theory t;
    t.name = u"Wugyk1"_s;
    t.caption = kCaption;
    t.clientWidth = 10740;
    t.clientHeight = 7905;
    t.frame = {0, 0, 10535, 27775};
    t.title = {TitlePlace::Frame, u"Вигук як особлива частина мови"_s, 68, 105, {u"MS Sans Serif"_s, 12, Regular}};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 7215}, 19767}};
    t.bar = {u"Frame2"_s, {-120, 7080, 10815, 840}, 0x00C0FFC0, {120, 120, 10935, 735}};
    t.buttons = {section({2520, 240, 1335, 375}), contentsButton({4320, 240, 1335, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {360, 720, 9525, 8850}, u"wugyk1_definition"_s);
    // The table's blank left margin lies outside the frame.
    textPicture(f, u"Image2"_s, {-840, 9840, 9780, 4575}, u"wugyk1_classes_table"_s);
    textPicture(f, u"Image3"_s, {480, 15120, 9405, 4335}, u"wugyk1_classes"_s);
    textPicture(f, u"Image4"_s, {360, 19800, 9405, 2250}, u"wugyk1_origin"_s);
    textPicture(f, u"Image5"_s, {720, 21600, 10020, 2880}, u"wugyk1_origin_table"_s);
    textPicture(f, u"Image6"_s, {360, 24960, 9405, 945}, u"wugyk1_phrases"_s);
    return d;
}

PageDesc wugyk2()
{
    Theory t;
    t.name = u"Wugyk2"_s;
    t.caption = kCaption;
    t.clientWidth = 10740;
    t.clientHeight = 6720;
    t.frame = {0, 0, 10815, 7410};
    t.title = {TitlePlace::Frame, u"Правопис вигуків"_s, 46, 61, {u"MS Sans Serif"_s, 12, Bold}};
    t.bar = {u"Frame2"_s, {0, 5880, 10695, 855}, 0x00C0FFC0, {0, 120, 11415, 735}};
    t.buttons = {section({2880, 120, 975, 495}), contentsButton({4680, 120, 1215, 495})};
    PageDesc d = theoryPage(t);
    textPicture(d.at(u"Frame1"_s), u"Image1"_s, {480, 720, 9825, 4410}, u"wugyk2_spelling"_s);
    return d;
}

PageDesc wugyk3()
{
    Theory t;
    t.name = u"Wugyk3"_s;
    t.caption = kCaption;
    t.clientWidth = 10740;
    t.clientHeight = 7020;
    // Opens 720 twips up: its title shows only once the page has been scrolled back to the top.
    t.frame = {0, -720, 10410, 8535};
    t.title = {TitlePlace::Frame, u"Розділові знаки при вигуках"_s, 65, 0};
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 495, 6495}, 1767}};
    t.bar = {u"Frame2"_s, {-120, 6480, 10935, 615}, 0x0080C0FF, {120, 0, 10935, 615}};
    t.buttons = {section({2880, 120, 1215, 495}), contentsButton({4560, 120, 1335, 495})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {600, 840, 9525, 6825}, u"wugyk3_punctuation"_s);
    patch(f, u"Label1"_s, {9720, 5760, 495, 375});
    patch(f, u"Label2"_s, {480, 6120, 1575, 375});
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Wugyk1"_s, wugyk1);
    r.add(u"Wugyk2"_s, wugyk2);
    r.add(u"Wugyk3"_s, wugyk3);
}

} // namespace pages::topics::wuqyk
