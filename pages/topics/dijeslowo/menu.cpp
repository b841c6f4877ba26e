// The verb test menu: "Варіант 2" and "Варіант 3" are the labels Label4 and Label5, and
// "Контрольна робота" (Label3) opens the graded sheet Wariant4_Dijeslowo.
#include "app/registry.h"
#include "exercise/look.h"
#include "exercise/sheet.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc testuDijeslowo()
{
    PageDesc d(u"Testu_dijeslowo"_s, u"Електронний посібник. Зорелинка "_s, 10785, 7155);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10775, 6615).back(0x0080FF80).caption(blanks(107));
    for (const QString& name : {u"Image5(0)"_s, u"Image5(1)"_s, u"Image1"_s, u"Image4"_s})
        f.image(name, 0, 0, 10935, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label2"_s, 3240, 840, 4215, 375)
        .caption(u"Вправи до теми  \"Дієслово\""_s)
        .back(0x0080FF80)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .centred();
    using exercise::variantLabel;
    variantLabel(f, u"Label1"_s, {960, 1560, 1695, 495}, u"Варіант 1"_s, exercise::kLightYellow, u"Wariant1_Dijeslowo"_s);
    variantLabel(f, u"Label4"_s, {5520, 1560, 1695, 495}, u"Варіант 2"_s, exercise::kLightYellow, u"Wariant2_dijeslowo"_s);
    variantLabel(f, u"Label5"_s, {960, 2640, 1695, 495}, u"Варіант 3"_s, exercise::kLightYellow, u"Wariant3_dijeslowo"_s);
    variantLabel(f, u"Label3"_s, {5520, 2640, 2055, 735}, u"Контрольна робота"_s, exercise::kLightYellow,
                 u"Wariant4_Dijeslowo"_s)
        .centred();
    exercise::buttonBar(d, {u"Frame2"_s, {0, 6600, 10785, 570}, {}, 120, 375,
                            {{u"Command1"_s, u"Дієслово"_s, 2640, 1455, u"Dijeslowo"_s},
                             {u"Command2"_s, u"Зміст "_s, 4680, 1335, u"Smict"_s}}});
    return d;
}

void registerPages(app::Registry& r)
{
    registerTheory(r);
    r.add(u"Testu_dijeslowo"_s, testuDijeslowo);
    r.add(u"Wariant1_Dijeslowo"_s, wariant1Dijeslowo);
    r.add(u"Wariant2_dijeslowo"_s, wariant2Dijeslowo);
    r.add(u"Wariant3_dijeslowo"_s, wariant3Dijeslowo);
    r.add(u"Wariant4_Dijeslowo"_s, wariant4Dijeslowo);
}

} // namespace pages::topics::dijeslowo
