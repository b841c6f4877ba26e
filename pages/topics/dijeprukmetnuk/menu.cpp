// The participle test menu: three practice sheets and the graded test.
#include "app/registry.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

PageDesc testu()
{
    PageDesc d(u"Testu_dijeprukmetnuk"_s, u"Електронний посібник. Зорелинка "_s, 10875, 6495);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10935, 5895)
                 .back(0x0080FF80)
                 .caption(blanks(53) + u"Тести до теми \"Дієприкметник\""_s + blanks(67))
                 .font(u"MS Sans Serif"_s, 9.75, Bold);
    f.image(u"Image1"_s, 0, 0, 10935, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label7"_s, 3360, 720, 3855, 375)
        .caption(u"Вправи до теми  \"Дієприкметник\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    const auto variant = [&](const QString& name, const QString& caption, int l, int t, int h, const QString& to) {
        return f.label(name, l, t, 1935, h)
            .caption(caption)
            .back(0x0080FFFF)
            .border()
            .centred()
            .font(u"MS Sans Serif"_s, 12)
            .link(to);
    };
    variant(u"Label1"_s, u"Варіант 1"_s, 720, 1320, 495, u"Wariant1_dijeprukmetnuk"_s);
    variant(u"Label3"_s, u"Варіант 2"_s, 720, 2280, 495, u"Wariant2_dijeprukmetnuk"_s);
    variant(u"Label2"_s, u"Варіант 3"_s, 4800, 1320, 495, u"Wariant3_dijeprukmetnuk"_s);
    variant(u"Label6"_s, u"Контрольна робота"_s, 4800, 2160, 735, u"Wariant4_dijeprukmetnuk"_s).fore(0x000000FF);

    auto bar = d.frame(u"Frame2"_s, 0, 5880, 11055, 615).back(0x0080C0FF);
    bar.image(u"Image2"_s, 0, 0, 10935, 615).picture(u"banner_585x41"_s).stretch();
    bar.button(u"Command1"_s, 1680, 120, 1935, 375).caption(u"Дієприкметник"_s).back(0x0000FF00).link(u"Dijeprukmetnuk"_s);
    bar.button(u"Command2"_s, 4080, 120, 1695, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    registerTheory(r);
    r.add(u"Testu_dijeprukmetnuk"_s, testu);
    r.add(u"Wariant1_dijeprukmetnuk"_s, wariant1);
    r.add(u"Wariant2_dijeprukmetnuk"_s, wariant2);
    r.add(u"Wariant3_dijeprukmetnuk"_s, wariant3);
    r.add(u"Wariant4_dijeprukmetnuk"_s, wariant4);
}

} // namespace pages::topics::dijeprukmetnuk
