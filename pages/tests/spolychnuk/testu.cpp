// The conjunction test menu: four variant labels, the way back to the section and the contents.
#include "app/registry.h"
#include "pages/tests/menu.h"
#include "pages/tests/spolychnuk/spolychnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::tests::spolychnuk {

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
    variantLabels(f, 0x00C0E0FF, {u"MS Sans Serif"_s, 12, Bold}, {
        {u"Label1"_s, u"Варіант 1"_s, 1680, 1800, 1695, 495, u"Wariant2_spolychnuk"_s},
        {u"Label3"_s, u"Варіант 2"_s, 5520, 1800, 1695, 495, u"Wariant3_spolychnuk"_s},
        {u"Label4"_s, u"Варіант 3"_s, 1680, 2760, 1695, 495, u"Wariant4_spolychnuk"_s},
        {u"Label2"_s, u"Контрольна робота "_s, 5520, 2760, 1815, 735, u"Wariant1_spolychnuk"_s, true},
    });
    auto bar = d.frame(u"Frame2"_s, 0, 6105, 10575, 735).back(0x0080C0FF);
    bar.image(u"Image2(1)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    bar.button(u"Command1"_s, 2520, 180, 1575, 375).caption(u"Сполучник"_s).back(0x0000FF00).link(u"Spolychnuk"_s);
    bar.button(u"Command2"_s, 5760, 180, 1575, 375).caption(u"Зміст"_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_spolychnuk"_s, testuSpolychnuk);
    r.add(u"Wariant1_spolychnuk"_s, wariant1Spolychnuk);
}

} // namespace pages::tests::spolychnuk
