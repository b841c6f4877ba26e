// The punctuation test menu. Its variant labels do not follow the sheets' names: "Варіант 2" opens
// Wariant3_Rosdilowi, "Варіант 3" Wariant4_Rosdilowi, and the graded sheet is Wariant2_Rosdilowi.
#include "app/registry.h"
#include "exercise/look.h"
#include "exercise/sheet.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

namespace {
constexpr std::uint32_t kCyan = 0x00FFFF00;
}

PageDesc testuRosdilowi()
{
    PageDesc d(u"Testu_Rosdilowi"_s, u"Електронний посібник. Зорелинка "_s, 10905, 6675);
    d.background(0x00C0FFC0);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10935, 20415).back(0x0080FF80).caption(blanks(237));
    f.image(u"Image2(0)"_s, 0, 0, 10935, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label1"_s, 480, 720, 9975, 495)
        .caption(u"Вправи до теми \"Розділові знаки у вивчених синтаксичних конструкціях\""_s)
        .fore(0x00FF0000)
        .back(0x0080FF80)
        .font(u"MS Sans Serif"_s, 12, Bold);
    using exercise::variantLabel;
    variantLabel(f, u"Label2"_s, {2040, 1440, 1695, 495}, u"Варіант 1"_s, kCyan, u"Wariant1_Rosdilowi"_s);
    variantLabel(f, u"Label7"_s, {5880, 1440, 1695, 495}, u"Варіант 2"_s, kCyan, u"Wariant3_Rosdilowi"_s);
    variantLabel(f, u"Label6"_s, {2040, 2280, 1695, 495}, u"Варіант 3"_s, kCyan, u"Wariant4_Rosdilowi"_s);
    variantLabel(f, u"Label8"_s, {5880, 2280, 1695, 735}, u"Контрольна робота"_s, kCyan, u"Wariant2_Rosdilowi"_s)
        .fore(exercise::kRed)
        .centred();
    exercise::buttonBar(d, {u"Frame2"_s, {0, 6120, 11055, 615}, {}, 120, 375,
                            {{u"Command1"_s, u"Розділові знаки"_s, 1320, 1815, u"Rosdilowi1"_s},
                             {u"Command2"_s, u"Зміст "_s, 3840, 1215, u"Smict"_s}}});
    return d;
}

void registerPages(app::Registry& r)
{
    registerTheory(r);
    r.add(u"Testu_Rosdilowi"_s, testuRosdilowi);
    r.add(u"Wariant1_Rosdilowi"_s, wariant1Rosdilowi);
    r.add(u"Wariant2_Rosdilowi"_s, wariant2Rosdilowi);
    r.add(u"Wariant3_Rosdilowi"_s, wariant3Rosdilowi);
    r.add(u"Wariant4_Rosdilowi"_s, wariant4Rosdilowi);
}

} // namespace pages::topics::rosdilowi
