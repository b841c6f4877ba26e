// Adverbial-participle practice sheet 1: six free option sets, five items of statements to tick
// and a text with six rows of plus boxes, each row judged by its own check button.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

namespace {

QStringList texts(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << u"Text%1"_s.arg(n);
    return out;
}

} // namespace

PageDesc wariant1()
{
    PageDesc d(u"Wariant1_Dijeprusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10590, 7365);
    SheetFrame s;
    s.frame = {-120, 0, 11215, 38775};
    s.scroll = {10320, 0, 255, 6855};
    s.scrollMax = 31767;
    s.bar = {0, 6840, 10575, 615};
    s.barBanner = u"Image5"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command2"_s, u"Повернутися"_s, 2280, 1575, u"Testu_Dijeprusliwnuk"_s},
                 {u"Command3"_s, u"Дієприслівник"_s, 4080, 1695, u"Dijeprusliwnuk"_s},
                 {u"Command1"_s, u"Зміст "_s, 6000, 1695, u"Smict"_s}};
    s.heading = u"Варіант1. Дієприслівник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3840, 480, 2895, 255};
    s.frameBanners = {u"Image2"_s, u"Image1"_s};  // no top strip: the banners scroll with the content
    s.secondBannerLeft = 4440;
    auto f = testSheet(d, s);
    f.image(u"Image4"_s, 7800, 480, 2310, 2220).picture(u"cherries_154x148"_s).stretch();

    // Items 1 to 6: free option sets; their labels are named in two ways.
    const auto item = [&](int n, const QString& task, QStringList captions, int key, Naming naming) {
        const int top = 960 + 1760 * (n - 1), left = n <= 3 ? 360 : 480;
        taskLabel(f, u"Label%1"_s.arg(n + 1), 360, top, n <= 2 ? 7320 : 9960, 255, task);
        OptionItem it{n, u"Option%1"_s.arg(n), left, {}, std::move(captions), key, n == 1 ? 6120 : 6000};
        it.height = 255;
        it.naming = naming;
        stackFrom(it, top + 360, 4, 75);
        optionSet(f, it, Choice::Free);
    };
    item(1, u"1. Укажіть рядок, у якому всі слова - дієприслівники:"_s,
         {u"сказати, написати, створити, зустріти;"_s, u"ходять, думають, малюють, кажуть;"_s,
          u"сказаний, створений, думаючий, ходячий;"_s, u"пишучи, зустрічаючи, малюючи, кажучи."_s},
         3, Naming::Long);
    item(2, u"2. Дієприслівник має спільні ознаки з:"_s,
         {u"дієсловом і дієприкметником;"_s, u"дієсловом і прикметником;"_s, u"дієсловом і прислівником;"_s,
          u"дієприкметником і прислівником."_s},
         2, Naming::Short);
    item(3, u"3. Укажіть рядок, у якому всі дієприслівники  доконаного виду:"_s,
         {u"відпливши, відшукавши, темніючи, марнуючи;"_s, u"намалювавши, згадавши, прочитавши, умились;"_s,
          u"добігши, написавши, зробивши, беручи;"_s, u"глянувши, подумавши, виспавшись, вставши."_s},
         3, Naming::Short);
    item(4, u"4. Укажіть рядок, у якому всі дієприслівники недоконаного виду теперішнього часу:"_s,
         {u"співаючи, плачучи, поспішаючи, казатиму;"_s, u"сидячи, б'ючи, кажучи, фарбований;"_s,
          u"радіючи, пишучи, читаючи, сумувавши;"_s, u"супроводжуючи, приїжджаючи, стоячи, чуючи."_s},
         3, Naming::Long);
    item(5, u"5. Укажіть рядок, у якому всі дієприслівники з часткою не пишуться окремо:"_s,
         {u"не/пізнавши, не/дописавши, не/волячи;"_s, u"не/пересікаючи, не/домовившись, не/покоячись;"_s,
          u"не/відгукнувшись, не/довівши, не/бажаючи;"_s, u"не/створивши, не/добігши, не/дооцінюючи."_s},
         2, Naming::Short);
    item(6, u"6. Укажіть рядок, у якому допущено помилку при творенні дієприслівників:"_s,
         {u"сидівши, робивши, зітхаючи, плакаючи;"_s, u"співаючи, зустрічаючи, пишучи, катаючись;"_s,
          u"подумавши, думаючи, дивлячись, подивившись;"_s, u"готуючи, несучи, принісши, оголошуючи."_s},
         0, Naming::Short);

    // Items 7 to 11: statements to tick. Many boxes are one-element arrays ("Check1(0)"), and
    // the boxes are numbered out of their order down the page.
    taskLabel(f, u"Label8"_s, 2280, 12000, 6015, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    struct Row {
        QString box;
        QString caption;
        bool right;
        QString label = {};
    };
    const auto boxes = [&](int n, const QString& taskName, const QString& task, std::vector<Row> rows) {
        const int top = 12360 + 1776 * (n - 7);
        taskLabel(f, taskName, 360, top, 9960, 255, task);
        CheckItem it{n, 1, 480, 5520, 6120, {}};
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Statement st{rows[k].caption, top + 360 + 330 * int(k), rows[k].right};
            st.box = rows[k].box;
            st.label = rows[k].label;
            it.statements.push_back(st);
        }
        checkBoxes(f, it);
    };
    boxes(7, u"Label9"_s,
          u"7. Позначити речення,  в яких є дієприслівниковий зворот (розділові знаки пропущено):"_s,
          {{u"Check1(0)"_s, u"Я подякував  вирушаючи далі;"_s, true, u"p701"_s},
           {u"Check3(0)"_s, u"Антін заснув  не погасивши світла;"_s, true, u"p702"_s},
           {u"Check4(0)"_s, u"Ходили між рядами пригинаючись;"_s, false, u"n703"_s},
           {u"Check2(0)"_s, u"Шуміло море  виграючи на сонці."_s, true, u"p704"_s}});
    boxes(8, u"Label10"_s, u"8. Позначте речення, в яких правильно написано не з дієприслівниками:"_s,
          {{u"Check5(0)"_s, u"Добро роби недумаючи;"_s, false},
           {u"Check8"_s, u"Не поговоривши з головою, не бери руками;"_s, true},
           {u"Check7(0)"_s, u"Не хтуючи правила, не напишеш правильно;"_s, false},
           {u"Check6(0)"_s, u"Недооцінивши супротивника, програєш бій."_s, true}});
    boxes(9, u"Label11"_s, u"9. Позначте рядки, в яких є помилки при написанні дієприслівників:"_s,
          {{u"Check9"_s, u"Домовившись, залізши, бачучи;"_s, true},
           {u"Check12(0)"_s, u"Гравши, полючи, борючись;"_s, false},
           {u"Check11"_s, u"Ловлючи, почервонівши, несучи;"_s, true},
           {u"Check10(0)"_s, u"Складаючи, повісивши, боронючи."_s, true}});
    boxes(10, u"Label16"_s,
          u"10. Укажіть речення, у яких дієприслівник ужито без залежних слів (розділові знаки пропущено):"_s,
          {{u"Check13"_s, u"Я охоплюю обома руками березу притулившись до неї;"_s, false},
           {u"Check15(0)"_s, u"І пішов  не озираючись до чужого села;"_s, true},
           {u"Check16(0)"_s, u"Солодкою стрілою пізній цвіт скрадаючися приморозок ранить;"_s, true},
           {u"Check14"_s, u"Великий корабель захитавшись почав поринати у воду."_s, true}});
    boxes(11, u"Label21"_s, u"11. Укажіть речення, в яких одиничний дієприслівник виділяється комами:"_s,
          {{u"Check17"_s, u"Дівчина вернувшись гортала сторінки підручника;"_s, true},
           {u"Check20"_s, u"Осінній лист кружляючи тихо падає на землю;"_s, true},
           {u"Check19"_s, u"Усяка пташечка радіючи співала;"_s, true},
           {u"Check18"_s, u"Читати лежачи дуже шкідливо. "_s, false}});

    // Item 12: a text and six rows of plus boxes, each judged strictly by its own button.
    taskLabel(f, u"Label12"_s, 360, 21840, 9960, 255,
              u"12. Прочитайте текст і позначте відповіді на завдання 1 - 6 знаком  +  . Розділові знаки пропущені. "_s);
    // A blue "+" over the task's own, where the task's type sets it.
    taskLabel(f, u"Label13"_s, 6810, 21840, 255, 255, u"+"_s, kBlue).back(kSheetBack).centred();
    taskLabel(f, u"Label14"_s, 960, 22560, 7935, 1695,
              u"1. Правду кажучи люди недолюблюють сову вважаючи її вістункою нещастя і смерті. 2. Цей птах "
              u"виходячи на лови тільки вночі і тужливо кричачи навіює страхітливі думки. 3. А сівши на дах "
              u"будинку де є хворий і моторошно погугукавши підсилює людський страх. 4. А тим часом сова "
              u"винищуючи гризунів та інших польових шкідників є дуже корисна для людей. 5. Інакше ставились до "
              u"цього птаха древні греки вважаючи сову символом мудрості. "_s);
    const struct {
        QString task, caption;
        QStringList heads, numbers;
        int firstBox;
        QStringList keys;
        QString button;
    } rows[] = {
        {u"Label15"_s, u"1. Укажіть номери речень, у яких необхідно поставити по 3 коми:"_s,
         {u"Label17"_s, u"Label36"_s, u"Label50"_s, u"Label46"_s, u"Label49"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, 1, {u"Text3"_s}, u"Command4"_s},
        {u"Label51"_s, u"2. У тексті дієприслівникових зворотів є:"_s,
         {u"Label48"_s, u"Label45"_s, u"Label47"_s, u"Label44"_s}, {u"5"_s, u"6"_s, u"7"_s, u"8"_s}, 6, {u"Text9"_s},
         u"Command5"_s},
        {u"Label53"_s, u"3. Позначте номери речень, у яких вжито по два дієприслівникових звороти:"_s,
         {u"Label43"_s, u"Label26"_s, u"Label40"_s, u"Label25"_s, u"Label37"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, 10, {u"Text10"_s, u"Text11"_s, u"Text12"_s}, u"Command6"_s},
        {u"Label52"_s, u"4. Позначте номери речень, у яких дієприслівникові звороти стоять наприкінці речення:"_s,
         {u"Label30"_s, u"Label29"_s, u"Label28"_s, u"Label27"_s, u"Label38"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, 15, {u"Text15"_s, u"Text19"_s}, u"Command7"_s},
        {u"Label54"_s, u"5. Позначте номери речень, у яких дієприслівникові звороти стоять на початку речення:"_s,
         {u"Label42"_s, u"Label24"_s, u"Label39"_s, u"Label32"_s, u"Label33"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, 20, {u"Text20"_s, u"Text22"_s}, u"Command8"_s},
        {u"Label55"_s,
         u"6. Позначте номери речень, у яких ужито дієприслівники доконаного виду минулого часу:"_s,
         {u"Label18"_s, u"Label22"_s, u"Label19"_s, u"Label20"_s, u"Label23"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, 25, {u"Text27"_s}, u"Command9"_s},
    };
    const int rowTops[] = {25560, 27360, 29160, 31320, 33600, 35880};
    for (int k = 0; k < 6; ++k) {
        const auto& r = rows[k];
        const int top = rowTops[k];
        taskLabel(f, r.task, 360, top - 600, 9960, 495, r.caption);
        const int count = int(r.numbers.size());
        const QStringList boxes = texts(r.firstBox, r.firstBox + count - 1);
        RowTable t;
        t.left = 480;
        t.top = top;
        t.across = k == 0 ? 495 : 615;
        t.heads = r.numbers;
        t.headNames = r.heads;
        t.boxes = boxes;
        t.boxWidth = k == 0 ? 255 : 375;
        t.headPoints = boldFont().points;
        plusRow(f, t);
        checkButton(f, r.button, 480 + t.across * count + 360, top + 540, 1335);
        wire(d, PlusGrid{{boxes}, r.keys, PlusCheck::Strict, PlusLock::None, 0, r.button});
    }
    return d;
}

} // namespace pages::topics::dijeprusliwnuk
