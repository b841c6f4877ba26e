// The conjunction test menu: four variant labels, the way back to the section and the contents.
#include "app/registry.h"
#include "exercise/sheet.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

PageDesc testuSpolychnuk()
{
    PageDesc d(u"Testu_spolychnuk"_s, u"Електронний посібник. Зорелинка"_s, 10500, 6840);
    d.background(0x00C0FFC0);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6135).back(0x0080FF80);
    f.image(u"Image2(0)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label5"_s, 3600, 960, 3255, 255)
        .caption(u"Вправи до теми \"Сполучник\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    // The sheet behind each label does not follow the digit in its name.
    const std::uint32_t back = 0x00C0E0FF;
    exercise::variantLabel(f, u"Label1"_s, {1680, 1800, 1695, 495}, u"Варіант 1"_s, back, u"Wariant2_spolychnuk"_s);
    exercise::variantLabel(f, u"Label3"_s, {5520, 1800, 1695, 495}, u"Варіант 2"_s, back, u"Wariant3_spolychnuk"_s);
    exercise::variantLabel(f, u"Label4"_s, {1680, 2760, 1695, 495}, u"Варіант 3"_s, back, u"Wariant4_spolychnuk"_s);
    exercise::variantLabel(f, u"Label2"_s, {5520, 2760, 1815, 735}, u"Контрольна робота "_s, back, u"Wariant1_spolychnuk"_s).centred();
    exercise::buttonBar(d, {u"Frame2"_s, {0, 6105, 10575, 735}, {0, 0, 11295, 735}, 180, 375,
                            {{u"Command1"_s, u"Сполучник"_s, 2520, 1575, u"Spolychnuk"_s},
                             {u"Command2"_s, u"Зміст"_s, 5760, 1575, u"Smict"_s}},
                            0x0080C0FF, u"Image2(1)"_s});
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_spolychnuk"_s, testuSpolychnuk);
    r.add(u"Wariant1_spolychnuk"_s, wariant1Spolychnuk);
    r.add(u"Wariant2_spolychnuk"_s, wariant2Spolychnuk);
    r.add(u"Wariant3_spolychnuk"_s, wariant3Spolychnuk);
    r.add(u"Wariant4_spolychnuk"_s, wariant4Spolychnuk);
}

} // namespace pages::topics::spolychnuk
