// Parenthetical words: what they are and express, their commas, their groups by meaning, and
// words that are parenthetical only in some uses. Over the first pair of sentences to compare a
// label writes the right-hand sentence's last word at its line's end, where the picture itself
// carries it at the start of the next line.
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

PageDesc wstawni()
{
    Theory t;
    t.name = u"Wstawni"_s;
    t.caption = u"Електронний посібник. Зорелинка "_s;
    t.clientWidth = 10965;
    t.clientHeight = 7815;
    t.frame = {-240, 0, 10955, 27415};
    t.title = {TitlePlace::Frame, u"Вставні слова"_s, 89, 115};
    t.scrolls = {{u"VScroll1"_s, {10680, 0, 375, 7095}, 19767}};
    t.bar = {u"Frame2"_s, {0, 6960, 11695, 935}, 0x0080FF80, {0, 120, 11295, 735}};
    t.buttons = {
        {u"Command1"_s, u"Повернутися "_s, {2160, 120, 1455, 495}, u"Rosdilowi1"_s},
        {u"Command2"_s, u"Зміст "_s, {3840, 120, 1575, 495}, u"Smict"_s},
        {u"Command3"_s, u"Повторення "_s, {6000, 120, 1815, 495}, u"Powtorenna"_s},
    };
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    // The pupil stands behind the right end of the first text.
    picture(f, u"Image5"_s, {8400, 720, 2205, 3285}, u"pupil_books_267x395"_s);
    textPicture(f, u"Image1"_s, {-120, 360, 9885, 4590}, u"wstawni_definition"_s);
    textPicture(f, u"Image2"_s, {360, 5160, 9405, 3375}, u"wstawni_commas"_s);
    textPicture(f, u"Image3"_s, {120, 7920, 9645, 9645}, u"wstawni_groups"_s);
    textPicture(f, u"Image4"_s, {240, 18000, 9405, 6975}, u"wstawni_compare"_s);
    f.label(u"Label1"_s, 8520, 22920, 1455, 255)
        .caption(u"лягає."_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent()
        .over();
    return d;
}

} // namespace pages::topics::rosdilowi
