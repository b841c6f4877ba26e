// The particle's theory: the particle as an auxiliary part of speech, its classes, and how
// particles are spelt, "не" and "ні" with every part of speech among them.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

namespace {

TheoryButton section(const Box& at) { return {u"Command1"_s, u"Частка "_s, at, u"Chastka"_s}; }

} // namespace

PageDesc chastka1()
{
    Theory t;
    t.name = u"Chastka1"_s;
    t.caption = u"Електроний посібник. Зорелинка "_s;
    t.clientWidth = 10740;
    t.clientHeight = 7155;
    t.frame = {0, 0, 11335, 9540};
    t.title = {TitlePlace::Frame, u"Частка як службова частина мови"_s, 54, 112};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 375, 6615}, 2067}};
    t.bar = {u"Frame2"_s, {0, 6600, 10815, 615}, 0x0080C0FF, {0, 0, 10935, 615}};
    t.buttons = {section({2280, 120, 1335, 375}), contentsButton({4320, 120, 1455, 375}, u"Зміст"_s)};
    PageDesc d = theoryPage(t);
    textPicture(d.at(u"Frame1"_s), u"Image1"_s, {360, 600, 9405, 6465}, u"chastka1_particle"_s);
    return d;
}

PageDesc chastka2()
{
    Theory t;
    t.name = u"Chastka2"_s;
    t.caption = u"Електронний посібник. Зорелинка "_s;
    t.clientWidth = 10755;
    t.clientHeight = 7395;
    t.frame = {0, 0, 11335, 17295};
    t.title = {TitlePlace::Frame, u"Розряди часток"_s, 66, 129};
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 375, 6855}, 9767}};
    t.bar = {u"Frame3"_s, {0, 6720, 10815, 690}, 0x0080FF80, {0, 120, 11895, 615}};
    t.buttons = {section({2400, 120, 1335, 495}), contentsButton({4680, 120, 1575, 495}, u"Зміст"_s)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {960, 840, 9525, 15195}, u"chastka2_classes"_s);
    // A leftover frame over the picture, too small to show more than a dash.
    f.frame(u"Frame2"_s, 2400, 3480, 135, 15).caption(u"Frame2"_s);
    return d;
}

PageDesc chastka3()
{
    Theory t;
    t.name = u"Chastka3"_s;
    t.caption = u"Електронний посібник. Зорелинка "_s;
    t.clientWidth = 10800;
    t.clientHeight = 7605;
    t.frame = {0, 0, 11335, 34415};
    t.title = {TitlePlace::Frame, u"Правопис часток"_s, 62, 134};
    // At its maximum the scroll shows the frame down to 24467 + 6960 = 31427: the last picture's
    // text ends above that, so nothing is written where the pupil could never see it.
    t.scrolls = {{u"VScroll1"_s, {10440, 0, 375, 7095}, 24467}};
    t.bar = {u"Frame2"_s, {0, 6960, 10815, 735}, 0x0080FF80, {0, 120, 10815, 615}};
    t.buttons = {section({2280, 120, 1335, 495}), contentsButton({4320, 120, 1455, 495}, u"Зміст "_s)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 720, 9525, 11130}, u"chastka3_spelling"_s);
    textPicture(f, u"Image2"_s, {240, 12000, 9405, 11745}, u"chastka3_ne_names"_s);
    textPicture(f, u"Image3"_s, {360, 23640, 9405, 9840}, u"chastka3_ne_verbs"_s);
    rule(f, u"Line1"_s, {7440, 31920, 7800, 31920, 2});
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Chastka1"_s, chastka1);
    r.add(u"Chastka2"_s, chastka2);
    r.add(u"Chastka3"_s, chastka3);
}

} // namespace pages::topics::chastka
