// The adverbial-participle test menu: three practice sheets and the graded test.
#include "app/registry.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

PageDesc testu()
{
    PageDesc d(u"Testu_Dijeprusliwnuk"_s, u"Електронний посібник. Зорелинка "_s, 10635, 6360);
    auto f = d.frame(u"Frame1"_s, 0, -120, 10635, 5895).back(0x0080FF80);
    f.image(u"Image1"_s, 0, 0, 10695, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label7"_s, 3120, 840, 3855, 375)
        .caption(u"Вправи до теми  \"Дієприслівник\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .back(0x0080FF80);
    const auto variant = [&](const QString& name, const QString& caption, int l, int t, int w, int h, const QString& to) {
        return f.label(name, l, t, w, h)
            .caption(caption)
            .back(0x0080FFFF)
            .border()
            .font(u"MS Sans Serif"_s, 12, Bold)
            .link(to);
    };
    variant(u"Label2"_s, u"Варіант 1"_s, 1200, 1320, 1695, 495, u"Wariant1_Dijeprusliwnuk"_s);
    variant(u"Label1"_s, u"Варіант 2"_s, 4560, 1320, 1695, 495, u"Wariant2_Dijeprusliwnuk"_s);
    variant(u"Label3"_s, u"Варіант 3"_s, 1200, 2040, 1695, 495, u"Wariant3_Dijeprusliwnuk"_s);
    variant(u"Label4"_s, u"Контрольна робота"_s, 4560, 2040, 1815, 735, u"Wariant4_Dijeprusliwnuk"_s)
        .back(0x0000FFFF)
        .centred();

    auto bar = d.frame(u"Frame2"_s, 0, 5760, 10695, 615).back(0x0080C0FF);
    bar.image(u"Image3"_s, 0, 0, 10695, 615).picture(u"banner_585x41"_s).stretch();
    bar.button(u"Command2"_s, 3960, 120, 1575, 375).caption(u"Дієприслівник"_s).back(0x0000FF00).link(u"Dijeprusliwnuk"_s);
    bar.button(u"Command1"_s, 6000, 120, 1695, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    registerTheory(r);
    r.add(u"Testu_Dijeprusliwnuk"_s, testu);
    r.add(u"Wariant1_Dijeprusliwnuk"_s, wariant1);
    r.add(u"Wariant2_Dijeprusliwnuk"_s, wariant2);
    r.add(u"Wariant3_Dijeprusliwnuk"_s, wariant3);
    r.add(u"Wariant4_Dijeprusliwnuk"_s, wariant4);
}

} // namespace pages::topics::dijeprusliwnuk
