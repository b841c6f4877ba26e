// The particle test menu: four variant labels, the way back to the section and the contents.
#include "app/registry.h"
#include "exercise/sheet.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

PageDesc testuChastka()
{
    PageDesc d(u"Testu_chastka"_s, u"Електронний посібник. Зорелинка "_s, 10695, 5820);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 5895).back(0x0080FF80);
    f.image(u"Image2(0)"_s, 0, 0, 11415, 615).picture(u"banner_585x41"_s).stretch();
    f.image(u"Image2(1)"_s, 0, 5280, 11415, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label5"_s, 3480, 840, 3135, 255)
        .caption(u"Вправи до теми \"Частка\""_s)
        .fore(0x00FF0000)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    // "Контрольна робота" opens Wariant3_chastka and "Варіант 3" Wariant4_chastka.
    const auto variant = [&](const QString& name, const exercise::Place& at, const QString& caption, const QString& sheet) {
        exercise::variantLabel(f, name, at, caption, 0x00C0E0FF, sheet).font(u"MS Sans Serif"_s, 12).centred();
    };
    variant(u"Label1"_s, {1200, 1560, 1935, 495}, u"Варіант 1"_s, u"Wariant1_chastka"_s);
    variant(u"Label2"_s, {4560, 1560, 1935, 495}, u"Варіант 2"_s, u"Wariant2_chastka"_s);
    variant(u"Label4"_s, {1200, 2400, 1935, 495}, u"Варіант 3"_s, u"Wariant4_chastka"_s);
    variant(u"Label3"_s, {4560, 2400, 1935, 735}, u"Контрольна робота"_s, u"Wariant3_chastka"_s);
    f.button(u"Command2"_s, 2760, 5400, 1575, 375).caption(u"Частка "_s).back(0x0000FF00).link(u"Chastka"_s);
    f.button(u"Command1"_s, 5280, 5400, 1575, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_chastka"_s, testuChastka);
    r.add(u"Wariant1_chastka"_s, wariant1Chastka);
    r.add(u"Wariant2_chastka"_s, wariant2Chastka);
    r.add(u"Wariant3_chastka"_s, wariant3Chastka);
    r.add(u"Wariant4_chastka"_s, wariant4Chastka);
}

} // namespace pages::topics::chastka
