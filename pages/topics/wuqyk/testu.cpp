// The interjection test menu: two variant labels, the way back to the section and the contents.
#include "app/registry.h"
#include "exercise/sheet.h"
#include "pages/topics/wuqyk/wuqyk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::wuqyk {

PageDesc testuWuqyk()
{
    PageDesc d(u"Testu_Wuqyk"_s, u"Електронний посібник. Зорелинка"_s, 10725, 5955);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6015).back(0x0080FF80);
    f.image(u"Image2(0)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.image(u"Image2(1)"_s, 0, 5280, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label5"_s, 3720, 960, 2895, 255)
        .caption(u"Вправи до теми \"Вигук\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    exercise::variantLabel(f, u"Label2"_s, {1680, 1680, 1695, 495}, u"Варіант 1"_s, 0x00FFFF80, u"Wariant1_Wuqyk"_s);
    exercise::variantLabel(f, u"Label1"_s, {5520, 1680, 2055, 735}, u"Контрольна"_s + blanks(13) + u"робота "_s, 0x00FFFF80,
                           u"Wariant2_Wuqyk"_s);
    f.button(u"Command1"_s, 2520, 5460, 1575, 375).caption(u"Вигук"_s).back(0x0000FF00).link(u"Wuqyk"_s);
    f.button(u"Command2"_s, 5760, 5460, 1575, 375).caption(u"Зміст"_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_Wuqyk"_s, testuWuqyk);
    r.add(u"Wariant1_Wuqyk"_s, wariant1Wuqyk);
    r.add(u"Wariant2_Wuqyk"_s, wariant2Wuqyk);
}

} // namespace pages::topics::wuqyk
