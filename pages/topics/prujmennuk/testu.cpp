// The preposition test menu: four variant labels, the way back to the section and the contents.
#include "app/registry.h"
#include "exercise/sheet.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

PageDesc testuPrujmennuk()
{
    PageDesc d(u"Testu_prujmennuk"_s, u"Електронний посібник. Зорелинка"_s, 10755, 6465);
    auto f = d.frame(u"Frame1"_s, -480, 0, 11295, 6495).back(0x0080FF80).caption(u"Frame1"_s);
    f.image(u"Image1"_s, 0, 0, 11295, 615).picture(u"banner_585x41"_s).stretch();
    f.image(u"Image2"_s, 0, 5880, 11295, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label1"_s, 4320, 720, 2415, 255)
        .caption(u"Тема  \"Прийменник\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    // The label numbers run against the variant numbers.
    const std::uint32_t back = 0x00FFFF00;
    exercise::variantLabel(f, u"Label5"_s, {1200, 1440, 1695, 495}, u"Варіант 1"_s, back, u"Wariant1_prujmennuk"_s);
    exercise::variantLabel(f, u"Label4"_s, {5040, 1440, 1695, 495}, u"Варіант 2"_s, back, u"Wariant2_prujmennuk"_s);
    exercise::variantLabel(f, u"Label3"_s, {1200, 2280, 1695, 495}, u"Варіант 3"_s, back, u"Wariant3_prujmennuk"_s);
    exercise::variantLabel(f, u"Label2"_s, {5040, 2280, 1935, 735}, u"Контрольна робота"_s, back, u"Wariant4_prujmennuk"_s).centred();
    f.button(u"Command1"_s, 3000, 6000, 1335, 375).caption(u"Прийменник"_s).back(0x0000FF00).link(u"Prujmennuk"_s);
    f.button(u"Command2"_s, 5160, 6000, 1335, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_prujmennuk"_s, testuPrujmennuk);
    r.add(u"Wariant1_prujmennuk"_s, wariant1Prujmennuk);
    r.add(u"Wariant2_prujmennuk"_s, wariant2Prujmennuk);
    r.add(u"Wariant3_prujmennuk"_s, wariant3Prujmennuk);
    r.add(u"Wariant4_prujmennuk"_s, wariant4Prujmennuk);
}

} // namespace pages::topics::prujmennuk
