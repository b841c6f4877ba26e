// The test menu of the parts of speech and the frame its four sheets share.
#include "app/registry.h"
#include "pages/topics/chastunu_mowu/chastunu_mowu.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::chastunu_mowu {

PageDesc testu()
{
    PageDesc d(u"Testu_Chastunu_mowu"_s, u"Електронний посібник. Зорелинка"_s, 10665, 6795);
    const std::uint32_t green = 0x0080FF80;
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6855).back(green);
    f.image(u"Image1(0)"_s, 0, 0, 10935, 615).picture(u"banner_585x41"_s).stretch();
    f.image(u"Image1(1)"_s, 0, 6240, 10935, 615).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label1"_s, 3120, 720, 3855, 375)
        .caption(u"Тема  \"Повторення частин мови\""_s)
        .back(green)
        .font(u"MS Sans Serif"_s, 9.75, Bold);
    const auto variant = [&](const QString& name, int left, int top, int height, const QString& caption,
                             const QString& target) {
        auto l = f.label(name, left, top, 1695, height)
                     .caption(caption)
                     .back(0x00C0E0FF)
                     .font(u"MS Sans Serif"_s, 12, Bold)
                     .border()
                     .link(target);
        return l;
    };
    variant(u"Label2"_s, 840, 1200, 495, u"Варіант 1"_s, u"Wariant1_Testu_chastunu_mowu"_s);
    variant(u"Label3"_s, 4440, 1200, 495, u"Варіант 2"_s, u"Wariant2_Testu_chastunu_mowu"_s);
    variant(u"Label4"_s, 840, 2160, 495, u"Варіант 3"_s, u"Wariant3_Testu_Chastunu_mowu"_s);
    variant(u"Label5"_s, 4440, 2160, 735, u"Контрольна робота"_s, u"Wariant4_Testu_Chastunu_mowu"_s).centred();
    f.button(u"Command1"_s, 2520, 6360, 1455, 375).caption(u"Частини мови"_s).back(0x0000FF00).link(u"Chastunu_mowu"_s);
    f.button(u"Command2"_s, 4920, 6360, 1335, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

ControlRef sheet(PageDesc& d, const SheetLayout& l)
{
    exercise::SheetFrame s;
    s.frame = l.frame;
    s.scroll = l.scroll;
    s.scrollMax = l.scrollMax;
    s.stripWidth = l.frame.width;
    s.bar = l.bar;
    s.buttonTop = l.buttonTop;
    s.buttons = {
        {u"Command2"_s, u"Повернутися"_s, l.returnLeft, 1455, u"Testu_Chastunu_mowu"_s},
        {u"Command1"_s, u"Частини мови"_s, l.sectionLeft, 1455, u"Chastunu_mowu"_s},
        {u"Command3"_s, u"Зміст "_s, l.contentsLeft, 1335, u"Smict"_s},
    };
    s.heading = l.heading;
    s.headingAt = l.headingAt;
    ControlRef f = exercise::testSheet(d, s);
    if (l.pictureLeft >= 0)
        f.image(u"Image1"_s, l.pictureLeft, l.pictureTop, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();
    return f;
}

void registerPages(app::Registry& r)
{
    r.add(u"Chastunu_mowu"_s, overview);
    r.add(u"Testu_Chastunu_mowu"_s, testu);
    r.add(u"Wariant1_Testu_chastunu_mowu"_s, wariant1);
    r.add(u"Wariant2_Testu_chastunu_mowu"_s, wariant2);
    r.add(u"Wariant3_Testu_Chastunu_mowu"_s, wariant3);
    r.add(u"Wariant4_Testu_Chastunu_mowu"_s, wariant4);
}

} // namespace pages::topics::chastunu_mowu
