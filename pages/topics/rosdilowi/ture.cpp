// The dash between subject and predicate: when it is set and when it is not, beside a pupil deep
// in thought. The page has no scroll, so both texts end above the button bar.
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

PageDesc ture()
{
    Theory t;
    t.name = u"Ture"_s;
    t.caption = u"Електронний посібник. Зорелинка"_s;
    t.clientWidth = 10980;
    t.clientHeight = 7155;
    t.frame = {0, 0, 11010, 7415};
    t.title = {TitlePlace::Frame, u"Тире між підметом і присудком"_s, 74, 94};
    t.bar = {u"Frame2"_s, {0, 6480, 0, 735}, 0x00C0FFC0, {0, 120, 10935, 615}};
    t.buttons = {
        {u"Command1"_s, u"Повернутися"_s, {2040, 240, 1455, 375}, u"Rosdilowi1"_s},
        {u"Command2"_s, u"Зміст "_s, {3720, 240, 1455, 375}, u"Smict"_s},
        {u"Command3"_s, u"Повторення "_s, {5520, 240, 1335, 375}, u"Powtorenna"_s},
    };
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image1"_s, {240, 480, 1935, 2565}, u"pupil_desk_250x259"_s);
    textPicture(f, u"Image2"_s, {1680, 600, 9285, 2385}, u"ture_set"_s);
    textPicture(f, u"Image3"_s, {360, 3360, 9645, 3570}, u"ture_not_set"_s);
    return d;
}

} // namespace pages::topics::rosdilowi
