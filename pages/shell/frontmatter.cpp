// Title page, contents page, revision menu, authors page and bibliography page.
#include "pages/shell/shell.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::shell {

namespace {
const QString kCaption = u"Електронний посібник. Зорелинка"_s;
const QString kCaptionBlank = u"Електронний посібник. Зорелинка "_s;
}

PageDesc tutyl()
{
    PageDesc d(u"Tutyl"_s, kCaption, 9330, 5970);
    d.fixedBorder();
    auto f = d.frame(u"Frame1"_s, 0, 0, 11055, 7695).back(0x0080FF80);
    f.image(u"Image1"_s, -600, -240, 9945, 6240).picture(u"title_647x432"_s).stretch();
    f.label(u"Label1"_s, 4440, 0, 4455, 1095)
        .caption(u"   Електронний  посібник."_s + blanks(18) + u"Зорелинка"_s)
        .transparent()
        .fore(0x000000FF)
        .font(u"Arial"_s, 14.25, Bold | Italic);
    const auto button = [&](const QString& name, const QString& caption, int l, int t, int w, int h, const QString& to) {
        f.button(name, l, t, w, h).caption(caption).back(0x0000FF00).font(u"@Arial Unicode MS"_s, 9.75, Bold).link(to);
    };
    button(u"Command1"_s, u"Зміст"_s, 6480, 5520, 1215, 375, u"Smict"_s);
    button(u"Command2"_s, u"Автори"_s, 7920, 5520, 1215, 375, u"Awtoru"_s);
    button(u"Command3"_s, u"Використана література"_s, 0, 0, 1935, 615, u"Literatura"_s);
    return d;
}

PageDesc smict()
{
    PageDesc d(u"Smict"_s, kCaptionBlank, 10545, 6720);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10935, 7735)
                 .back(0x0080FF80)
                 .caption(blanks(57) + u"Зміст"_s + blanks(79))
                 .font(u"Times New Roman"_s, 15.75, Bold)
                 .fore(0x000000FF);
    const Font sans{u"MS Sans Serif"_s, 13.5, Regular};
    const Font arial{u"@Arial Unicode MS"_s, 14.25, Regular};
    const MenuColumn left{1200, 3135, 495, 0x00FF0000, 0x00FFFFC0, arial};
    const MenuColumn right{5160, 3135, 495, 0x00FF0000, 0x00FFFFC0, arial};
    menuColumn(f, left, {
        {u"Label1"_s, u"1. Повторення"_s, 360, u"Powtorenna"_s, 0, sans},
        {u"Label3"_s, u"3. Дієприкметник"_s, 960, u"Dijeprukmetnuk"_s},
        {u"Label5"_s, u"5. Прислівник"_s, 1560, u"Prusliwnuk"_s},
        {u"Label8"_s, u"7. Сполучник"_s, 2160, u"Spolychnuk"_s},
        {u"Label10"_s, u"9. Вигук"_s, 2760, u"Wuqyk"_s},
        {u"Label11"_s, u"  Читання  мовчки"_s, 3360, u"Tekstu"_s, 0, sans},
    });
    menuColumn(f, right, {
        {u"Label2"_s, u"2. Дієслово"_s, 360, u"Dijeslowo"_s, 0, sans},
        {u"Label4"_s, u"4. Дієприслівник"_s, 960, u"Dijeprusliwnuk"_s},
        {u"Label7"_s, u"6. Прийменник"_s, 1560, u"Prujmennuk"_s},
        {u"Label9"_s, u"8.Частка "_s, 2160, u"Chastka"_s},
        {u"Label6"_s, u" Словники"_s, 2760, u"Slownuku"_s},
        {u"Label12"_s, u"  Кросворди"_s, 3360, u"Kroswordu"_s, 0, sans},
    });
    f.image(u"Image4"_s, 960, 6240, 1365, 465).picture(u"arrow_back_91x39"_s).stretch().link(u"Tutyl"_s);
    f.image(u"Image1"_s, 3000, 3960, 4500, 2340).picture(u"pupils_school_300x156"_s);
    f.image(u"Image2(1)"_s, 0, 0, 915, 6780).picture(u"sunflower_87x332"_s).stretch();
    f.image(u"Image2(0)"_s, 9600, 0, 945, 6780).picture(u"sunflower_87x332"_s).stretch();
    return d;
}

PageDesc powtorenna()
{
    PageDesc d(u"Powtorenna"_s, kCaption, 10050, 6675);
    auto f = d.frame(u"Frame1"_s, 0, 0, 11215, 6735)
                 .back(0x0080FF80)
                 .caption(blanks(46) + u"Повторення вивченого"_s + blanks(48))
                 .font(u"MS Sans Serif"_s, 12, Bold);
    const MenuColumn topics{360, 8175, 495, 0x00FF0000, 0x00E0E0E0, {u"MS Sans Serif"_s, 13.5, Regular}};
    menuColumn(f, topics, {
        {u"Label2"_s, u"1. Розділові знаки у вивчених синтаксичних конструкціях"_s, 600, u"Rosdilowi1"_s, 615},
        {u"Label3"_s, u"2. Частини мови"_s, 1560, u"Chastunu_mowu"_s},
    });
    f.image(u"Image1"_s, 2040, 2400, 4500, 2760).picture(u"boy_cat_300x184"_s);
    f.button(u"Command1"_s, 3720, 5760, 1695, 495).caption(u"Зміст "_s).back(0x0080C0FF).link(u"Smict"_s);
    return d;
}

PageDesc awtoru()
{
    PageDesc d(u"Awtoru"_s, kCaptionBlank, 10650, 6855);
    d.background(0x00C0FFC0);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10575, 6855).back(0x0080FF80).caption(blanks(230));
    f.image(u"Image4"_s, 0, 0, 13125, 585).picture(u"embroidery_875x39"_s);
    f.image(u"Image5"_s, 0, 6240, 13125, 585).picture(u"embroidery_875x39"_s);
    const struct { int index, left, top; } roses[] = {
        {5, 0, 0}, {0, 0, 1920}, {7, 0, 3840}, {6, 0, 5760},
        {4, 9840, 120}, {3, 9840, 2040}, {2, 9840, 3960}, {1, 9840, 5880},
    };
    for (const auto& r : roses)
        f.image(u"Image1(%1)"_s.arg(r.index), r.left, r.top, 780, 2025).picture(u"roses_52x135"_s);
    f.image(u"Image2"_s, 1200, 1440, 2235, 2700).picture(u"portrait_a_145x176"_s).border();
    f.image(u"Image3"_s, 6360, 1440, 2250, 2745).picture(u"portrait_b_146x179"_s).border();
    const auto author = [&](const QString& name, int l, int t, const QString& text) {
        f.label(name, l, t, 3855, 1095).caption(text).transparent().fore(0x00000000).font(u"MS Sans Serif"_s, 9.75, Bold);
    };
    author(u"Label1"_s, 960, 4320,
           u"Укладачка теоретичного матеріалу та вправ — учителька української мови та літератури гімназії "_s);
    author(u"Label2"_s, 5760, 4200,
           u"Автор тестів, кросвордів і словників — учитель української мови та літератури загальноосвітньої школи "_s);
    f.button(u"Command1"_s, 720, 6240, 1455, 495).caption(u"Повернутися"_s).back(0x0080C0FF).link(u"Tutyl"_s);
    f.button(u"Command2"_s, 2280, 6240, 1455, 495).caption(u"Зміст "_s).back(0x0080C0FF).link(u"Smict"_s);
    return d;
}

PageDesc literatura()
{
    PageDesc d(u"Literatura"_s, kCaptionBlank, 10650, 7110);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10455, 20495)
                 .back(0x0080C0FF)
                 .caption(blanks(64) + u"Використана література"_s + blanks(61))
                 .font(u"MS Sans Serif"_s, 9.75, Bold);
    f.image(u"Image2(1)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label1"_s, 3600, 1080, 2895, 255)
        .caption(u"Використана література"_s)
        .fore(0x00FF0000)
        .font(u"MS Sans Serif"_s, 9.75, Bold)
        .transparent();
    f.image(u"Image1"_s, 8040, 840, 2055, 2520).picture(u"books_stack_137x304"_s).stretch();
    f.image(u"Image3"_s, 240, 1560, 7650, 2460).picture(u"literatura_1"_s);
    f.image(u"Image4"_s, 240, 3480, 8625, 9210).picture(u"literatura_2"_s);
    f.image(u"Image5"_s, 240, 12480, 8625, 6315).picture(u"literatura_3"_s);
    d.vscroll(u"VScroll1"_s, 10440, 0, 255, 6375).max(13767).steps(1000, 1000).moves(u"Frame1"_s);
    auto bar = d.frame(u"Frame2"_s, 0, 6360, 10695, 735).back(0x0080C0FF);
    bar.image(u"Image2(0)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    bar.button(u"Command1"_s, 1680, 120, 1455, 495).caption(u"Повернутися "_s).back(0x0000FF00).link(u"Tutyl"_s);
    return d;
}

} // namespace pages::shell
