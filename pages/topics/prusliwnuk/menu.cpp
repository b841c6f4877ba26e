// The adverb test menu: three practice sheets and the graded test.
#include "app/registry.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

PageDesc testu()
{
    PageDesc d(u"Testu_prusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10725, 6810);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6135).back(0x0080FF80);
    f.image(u"Image2(0)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label1"_s, 3000, 840, 3855, 375)
        .caption(u"Вправи до теми \"Прислівник\""_s)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    const auto variant = [&](const QString& name, const QString& caption, int l, int t, int h, const QString& to) {
        f.label(name, l, t, 1695, h)
            .caption(caption)
            .back(0x00FFFF00)
            .border()
            .font(u"MS Sans Serif"_s, 12, Bold)
            .link(to);
    };
    variant(u"Label2"_s, u"Варіант 1"_s, 2160, 1440, 495, u"Wariant1_prusliwnuk"_s);
    variant(u"Label3"_s, u"Варіант 2"_s, 5640, 1440, 495, u"Wariant2_prusliwnuk"_s);
    variant(u"Label4"_s, u"Варіант 3"_s, 2160, 2280, 495, u"Wariant3_prusliwnuk"_s);
    variant(u"Label5"_s, u"Контрольна      робота"_s, 5640, 2280, 735, u"Wariant4_prusliwnuk"_s);

    auto bar = d.frame(u"Frame2"_s, 0, 6120, 10695, 735).back(0x0080C0FF);
    bar.image(u"Image2(1)"_s, 0, 0, 10695, 735).picture(u"banner_585x41"_s).stretch();
    bar.button(u"Command1"_s, 2640, 120, 1455, 375).caption(u"Прислівник"_s).back(0x0000FF00).link(u"Prusliwnuk"_s);
    bar.button(u"Command2"_s, 4920, 120, 1095, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

void registerPages(app::Registry& r)
{
    r.add(u"Testu_prusliwnuk"_s, testu);
    r.add(u"Wariant1_prusliwnuk"_s, wariant1);
    r.add(u"Wariant2_prusliwnuk"_s, wariant2);
    r.add(u"Wariant3_prusliwnuk"_s, wariant3);
    r.add(u"Wariant4_prusliwnuk"_s, wariant4);
}

} // namespace pages::topics::prusliwnuk
