// The nine section pages: each topic's theory pages, its exercises and the way back.
#include "pages/shell/shell.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::shell {

namespace {
const QString kCaption = u"Електронний посібник. Зорелинка"_s;
const QString kCaptionBlank = u"Електронний посібник. Зорелинка "_s;
const QString kBanner = u"banner_585x41"_s;
const Font kArial12Bold{u"@Arial Unicode MS"_s, 12, Bold};
const Font kArial14{u"@Arial Unicode MS"_s, 14.25, Regular};
const Font kSans12Bold{u"MS Sans Serif"_s, 12, Bold};
}

PageDesc dijeslowo()
{
    PageDesc d(u"Dijeslowo"_s, kCaption, 10635, 7560);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6855)
                 .back(0x0080FF80)
                 .caption(u"Дієслово"_s)
                 .font(u"MS Sans Serif"_s, 13.5)
                 .fore(0x00FF0000);
    f.image(u"Image2(0)"_s, 0, 0, 10695, 615).picture(kBanner).stretch();
    menuColumn(f, {1440, 7695, 495, 0x00FF0000, 0x0080FFFF, kArial14}, {
        {u"Label2"_s, u"1. Дієслово: загальне значення, морфологічні ознаки"_s, 960, u"Dijeslowo1"_s},
        {u"Label3"_s, u"2. Форми дієслова"_s, 1560, u"Dijeslowo2"_s},
        {u"Label4"_s, u"3. Вид дієслова"_s, 2160, u"Dijeslowo3"_s},
        {u"Label5"_s, u"4. Часи дієслова"_s, 2760, u"Dijeslowo4"_s},
        {u"Label6"_s, u"5. Дієслова І та  ІІ дієвідміни"_s, 3480, u"Dijeslowo5"_s},
        {u"Label7"_s, u"6. Способи дієслів"_s, 4080, u"Dijeslowo6"_s},
        {u"Label9"_s, u"7. Способи творення дієслів"_s, 4680, u"Dijeslowo7"_s},
        {u"Label10"_s, u"8. Не з дієсловами"_s, 5280, u"Dijeslowo8"_s},
        {u"Label1"_s, u" Вправи"_s, 5880, u"Testu_dijeslowo"_s},
    });
    auto bar = d.frame(u"Frame2"_s, 0, 6840, 11455, 735).back(0x0080C0FF);
    bar.image(u"Image5"_s, 0, 0, 10815, 735).picture(kBanner).stretch();
    bar.button(u"Command1"_s, 4080, 240, 1815, 375).caption(u"Зміст"_s).back(0x0000FF00)
        .font(u"@Arial Unicode MS"_s, 14.25).link(u"Smict"_s);
    return d;
}

PageDesc dijeprukmetnuk()
{
    PageDesc d(u"Dijeprukmetnuk"_s, kCaption, 10455, 7110);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10455, 7215).back(0x0080FF80);
    f.image(u"Image2(1)"_s, 0, 0, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image2(2)"_s, -240, 6360, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image2(0)"_s, 6600, 1320, 3495, 3300).picture(u"school_board_353x372"_s).stretch();
    menuColumn(f, {240, 6255, 495, 0x00FF0000, 0x00FFFFC0, kArial12Bold}, {
        {u"Label1"_s, u"1. Дієприкметник як особлива форма дієслова"_s, 960, u"Dijeprukmetnuk1"_s},
        {u"Label2"_s, u"2. Активні і пасивні дієприкметники"_s, 1560, u"Dijeprukmetnuk2"_s},
        {u"Label3"_s, u"3. Дієприкметниковий зворот"_s, 2160, u"Dijeprukmetnuk3"_s},
        {u"Label4"_s, u"4. Безособові дієслівні форми на -но, -то"_s, 2760, u"Dijeprukmetnuk4"_s},
        {u"Label5"_s, u"5. Написання -н- у дієприкметниках і -нн- у прикметниках дієприкметникового походження"_s,
         3360, u"Dijeprukmetnuk5"_s, 735},
        {u"Label6"_s, u"6. Не з дієприкметниками"_s, 4200, u"Dijeprukmetnuk6"_s},
        {u"Label7"_s, u" Вправи"_s, 4800, u"Testu_dijeprukmetnuk"_s},
    });
    f.button(u"Command1"_s, 4560, 6480, 1575, 495).caption(u"Зміст"_s).back(0x0000FF00)
        .font(u"MS Sans Serif"_s, 13.5, Bold).link(u"Smict"_s);
    return d;
}

PageDesc dijeprusliwnuk()
{
    PageDesc d(u"Dijeprusliwnuk"_s, kCaption, 10530, 6420);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10335, 6495).back(0x0000FF00).caption(u"Дієприслівник"_s);
    f.image(u"Image4"_s, 0, 0, 10935, 615).picture(kBanner).stretch();
    f.image(u"Image2"_s, -240, 5880, 10935, 615).picture(kBanner).stretch();
    f.image(u"Image1"_s, 6240, 720, 4215, 4920).picture(u"reading_child_280x398"_s).stretch().border();
    menuColumn(f, {240, 5895, 495, 0x00FF0000, 0x0080FFFF, kArial12Bold}, {
        {u"Label1"_s, u"1. Дієприслівник як особлива форма дієслова"_s, 720, u"Dijeprusliwnuk1"_s},
        {u"Label2"_s, u"2. Вид і час дієприслівників"_s, 1320, u"Dijeprusliwnuk2"_s},
        {u"Label3"_s, u"3. Дієприслівниковий зворот"_s, 2040, u"Dijeprusliwnuk3"_s},
        {u"Label4"_s, u"4. Не з дієприслівниками"_s, 2760, u"Dijeprusliwnuk4"_s},
        {u"Label7"_s, u"  Вправи"_s, 3480, u"Testu_Dijeprusliwnuk"_s, 615},
    });
    f.button(u"Command1"_s, 3960, 6000, 1695, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

PageDesc prusliwnuk()
{
    PageDesc d(u"Prusliwnuk"_s, kCaptionBlank, 10500, 7065);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10575, 7095).back(0x0080FF80).caption(u"Прислівник "_s);
    f.image(u"Image2(1)"_s, 0, 0, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image2(0)"_s, 0, 6360, 11295, 735).picture(kBanner).stretch();
    menuColumn(f, {480, 7095, 495, 0x00FF0000, 0x0080FFFF, kArial12Bold}, {
        {u"Label1"_s, u"1. Прислівник: загальне значення, ознаки"_s, 1200, u"Prusliwnuk1"_s},
        {u"Label2"_s, u"2. Розряди прислівників"_s, 1800, u"Prusliwnuk2"_s},
        {u"Label3"_s, u"3. Ступені порівняння"_s, 2400, u"Prusliwnuk3"_s},
        {u"Label4"_s, u"4.Букви -нн- та -н- у прислівниках"_s, 3000, u"Prusliwnuk4"_s},
        {u"Label5"_s, u"5. Не і ні з прислівниками"_s, 3600, u"Prusliwnuk5"_s, 0, kSans12Bold},
        {u"Label6"_s, u"6. Написання прислівників разом і через дефіс "_s, 4200, u"Prusliwnuk6"_s},
        {u"Label7"_s, u"   Вправи"_s, 4800, u"Testu_prusliwnuk"_s},
    });
    f.button(u"Command1"_s, 4920, 6480, 1215, 495).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

PageDesc prujmennuk()
{
    PageDesc d(u"Prujmennuk"_s, kCaptionBlank, 10635, 6690);
    d.background(0x00C0FFC0);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6735).back(0x0080FF80).caption(u"Прийменник"_s);
    f.image(u"Image2(0)"_s, 0, 0, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image2(1)"_s, 0, 6000, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image1"_s, 6360, 1080, 3900, 2760).picture(u"boy_cat_300x184"_s).stretch();
    menuColumn(f, {360, 5415, 495, 0x00FF0000, 0x00E0E0E0, kArial12Bold}, {
        {u"Label1"_s, u"1. Прийменик як службова частина мови"_s, 1080, u"Prujmennuk1"_s},
        {u"Label2"_s, u"2. Непохідні й похідні прийменники"_s, 1800, u"Prujmennuk2"_s},
        {u"Label3"_s, u"3. Правопис прийменників"_s, 2520, u"Prujmennuk3"_s},
        {u"Label4"_s, u" Вправи"_s, 3240, u"Testu_prujmennuk"_s},
    });
    f.button(u"Command1"_s, 3000, 6120, 1215, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

PageDesc spolychnuk()
{
    PageDesc d(u"Spolychnuk"_s, u"Електронний  посібник. Зорелинка"_s, 10695, 6525);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10695, 6495).back(0x0080FF80).caption(u"Сполучник"_s);
    f.image(u"Image2(1)"_s, 0, 0, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image2(0)"_s, 0, 5760, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image1"_s, 6480, 960, 3060, 3060).picture(u"sheet_quill_204x204"_s).stretch();
    menuColumn(f, {360, 5535, 495, 0x00C00000, 0x00E0E0E0, kSans12Bold}, {
        {u"Label1"_s, u"1. Сполучник як частина мови"_s, 960, u"Spoluchnuk1"_s},
        {u"Label2"_s, u" 2. Сполучники підрядності і сурядності"_s, 1680, u"Spolychnuk2"_s},
        {u"Label3"_s, u" 3. Правопис сполучників "_s, 2400, u"Spolychnuk3"_s},
        {u"Label4"_s, u" Вправи"_s, 3120, u"Testu_spolychnuk"_s, 0, kArial14},
    });
    f.button(u"Command1"_s, 1920, 5880, 1575, 495).caption(u"Зміст"_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

PageDesc chastka()
{
    PageDesc d(u"Chastka"_s, kCaptionBlank, 10545, 6135);
    auto f = d.frame(u"Frame1"_s, -840, 0, 11655, 6255).back(0x0080FF80).caption(u"Частка "_s);
    f.image(u"Image2(0)"_s, 0, 0, 11415, 615).picture(kBanner).stretch();
    f.image(u"Image2(1)"_s, 120, 5400, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image1"_s, 6600, 960, 4140, 2760).picture(u"boy_cat_300x184"_s).stretch();
    menuColumn(f, {1440, 5055, 615, 0x00C00000, 0x00C0E0FF, kSans12Bold}, {
        {u"Label1"_s, u"  1. Частка як службова частина мови"_s, 960, u"Chastka1"_s},
        {u"Label2"_s, u"  2. Розряди часток"_s, 1800, u"Chastka2"_s},
        {u"Label3"_s, u"   3. Правопис часток"_s, 2520, u"Chastka3"_s},
        {u"Label4"_s, u"   Вправи"_s, 3240, u"Testu_chastka"_s, 0, kArial14},
    });
    f.button(u"Command1"_s, 2760, 5520, 1575, 375).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    return d;
}

PageDesc wuqyk()
{
    PageDesc d(u"Wuqyk"_s, kCaption, 10770, 6090);
    auto f = d.frame(u"Frame1"_s, 0, 0, 10815, 6135).back(0x0080FF80);
    f.image(u"Image1"_s, 6360, 480, 2715, 3060).picture(u"boy_hat_181x204"_s).stretch();
    menuColumn(f, {480, 4815, 495, 0x00C00000, 0x00C0E0FF, kSans12Bold}, {
        {u"Label1"_s, u"1. Вигук як особлива частина мови"_s, 360, u"Wugyk1"_s},
        {u"Label2"_s, u"2. Правопис вигуків"_s, 1080, u"Wugyk2"_s},
        {u"Label3"_s, u"3. Розділові знаки при вигуках"_s, 1800, u"Wugyk3"_s, 615},
        {u"Label4"_s, u"   Вправи"_s, 2640, u"Testu_Wuqyk"_s, 615, kArial14},
    });
    f.button(u"Command1"_s, 2040, 5520, 1695, 495).caption(u"Зміст"_s).back(0x0080C0FF).link(u"Smict"_s);
    return d;
}

PageDesc rosdilowi1()
{
    PageDesc d(u"Rosdilowi1"_s, kCaptionBlank, 10920, 7155);
    auto f = d.frame(u"Frame1"_s, -120, 0, 11055, 7215)
                 .back(0x0080FF80)
                 .caption(blanks(53) + u"Розділові знаки у вивчених  синтаксичних конструкціях"_s + blanks(3))
                 .font(u"MS Sans Serif"_s, 9.75, Bold);
    f.image(u"Image2(1)"_s, 120, 6480, 11295, 735).picture(kBanner).stretch();
    f.image(u"Image1"_s, 6240, 1320, 3375, 2880).picture(u"school_bag_154x144"_s).stretch();
    menuColumn(f, {240, 5175, 615, 0x00FF0000, 0x00E0E0E0, kArial12Bold}, {
        {u"Label1"_s, u" 1. Однорідні члени речення"_s, 480, u"Odnoridni"_s},
        {u"Label2"_s, u"  2. Вставні слова "_s, 1200, u"Wstawni"_s},
        {u"Label3"_s, u"  3. Звертання "_s, 1920, u"Swertanna"_s},
        {u"Label4"_s, u"  4. Пряма мова "_s, 2760, u"Prama_mowa"_s},
        {u"Label5"_s, u"  5. Тире між підметом і присудком"_s, 3480, u"Ture"_s},
        {u"Label6"_s, u"   Вправи на повторення "_s, 4200, u"Testu_Rosdilowi"_s, 0, kArial14},
    });
    f.button(u"Command1"_s, 2280, 6720, 1215, 495).caption(u"Зміст "_s).back(0x0000FF00).link(u"Smict"_s);
    f.button(u"Command2"_s, 3960, 6720, 1215, 495).caption(u"Повернутися "_s).back(0x0000FF00).link(u"Powtorenna"_s);
    return d;
}

} // namespace pages::shell
