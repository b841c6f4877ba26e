// Participle practice sheet 3: six option sets with lock-out, two counts on a legend judged on
// every edit, ten present active participles to form and seven sentences to punctuate with
// their answers to reveal.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "page/controls.h"
#include "page/units.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

PageDesc wariant3()
{
    PageDesc d(u"Wariant3_dijeprukmetnuk"_s, u"Електронний посібник. Зорелинка "_s, 11130, 7425);
    SheetFrame s;
    s.frame = {0, 0, 10815, 38695};
    s.scroll = {10755, 0, 375, 6855};
    s.scrollMax = 31767;
    s.bar = {0, 6840, 11175, 615};
    s.barBanner = u"Image4"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 1080, 1455, u"Testu_dijeprukmetnuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 2760, 1575, u"Smict"_s},
                 {u"Command3"_s, u"Дієприкметник"_s, 4560, 1935, u"Dijeprukmetnuk"_s}};
    s.heading = u" Варіант 3.   Дієприкметник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3600, 480, 3735, 255};
    s.buttonBack = page::kRight;  // this sheet's buttons are a darker green
    s.frameBanners = {u"Image3"_s, u"Image1"_s};  // no top strip: the banners scroll with the content
    s.secondBannerLeft = 4785;
    auto f = testSheet(d, s);
    f.image(u"Image2"_s, 7920, 480, 2595, 1845).picture(u"pupils_school_300x156"_s).stretch();

    // Items 1 to 6: option sets with lock-out. There is no array Option1: item 1 is Option7.
    constexpr int kLeft = 480, kLabelLeft = 6840;
    const auto item = [&](int n, int top, const QString& task, QStringList captions, int key) {
        OptionItem it{n, u"Option%1"_s.arg(n == 1 ? 7 : n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.naming = Naming::Long;
        optionTask(f, {u"Label%1"_s.arg(n + 1), top, n <= 2 ? 7320 : 9960, 255, task}, it, Choice::LockOut);
    };
    item(1, 840, u"1. Укажіть правильно утворене словосполучення з дієприкметником:"_s,
         {u"голос, який тремтить - затремтілий голос;"_s, u"сонце, що зайшло - зайшле  сонце;"_s,
          u"ліс, що затих - затихший ліс;"_s, u"листя, яке зеленіє - зеленіюче листя."_s},
         3);
    item(2, 2640, u"2. Укажіть речення, у якому є дієприкметниковий зворот:"_s,
         {u"У закритий рот муха не влетить;"_s, u"Одрізаного куска не приставиш;"_s,
          u"Добре зшиті чоботи добре й носяться."_s, u" Тільки сир одкладений добрий."_s},
         2);
    item(3, 4440, u"3. Укажіть рядок, у якому є активні дієприкметники минулого часу:"_s,
         {u"помолоділий, керуючий, дозрілий;"_s, u"обгорілий, сяючий, сидячий;"_s,
          u"замерзлий, згустілий, поіржавілий;"_s, u"бажаючий, достигаючий, осиротілий."_s},
         2);
    item(4, 6240, u"4. Укажіть речення, у якому дієприкметник перейшов у прикметник:"_s,
         {u"Силуваним конем не наїздишся;"_s, u"Непрошений гість - гірше татарина;"_s,
          u"Тільки сир одкладений добрий;"_s, u"Захотілося печеного льоду. "_s},
         3);
    item(5, 8040, u"5. Укажіть рядок, у якому всі слова - дієприкметники недоконаного виду:"_s,
         {u"позичений, помитий, залишений, проспіваний;"_s, u"працюючий, палаючий, діючий, битий;"_s,
          u"писаний, казаний, створений, битий;"_s, u"печений, просіяний, заколисаний, митий."_s},
         1);
    item(6, 9840, u"6. Укажіть речення, в якому дієприкметниковий зворот не треба відокремлювати комами:"_s,
         {u"Оглушений шумом він похилив голову;"_s, u"Непорушно стоять дерева загорнені в сутінь;"_s,
          u"Змокле під дощем жовте листя навівало сум;"_s, u"Стомлена довгою дорогою дівчинка швидко заснула."_s},
         2);

    // Item 7: two counts on a legend, each judged on every edit of its box.
    taskLabel(f, u"Label8"_s, kLeft, 12000, 9960, 255, u"7. Прочитайте текст. Виконайте завдання. "_s);
    f.image(u"Image5"_s, kLeft, 12360, 8775, 9435).picture(u"dijeprukmetnuk_dzherelo"_s).stretch();
    const auto question = [&](const QString& label, int top, const QString& caption, const QString& box,
                              const QString& reward, const QString& wrong, const QString& saying) {
        taskLabel(f, label, kLeft, top, 9960, 495, caption);
        f.textBox(box, kLeft, top + 540, 735, 375).font(boldFont().name, 9.75, Bold);
        rewardLabel(f, reward, 1320, top + 600, 8655, 255, saying, kBlue);
        verdictLabel(f, wrong, 1320, top + 600, Verdict::Wrong);
    };
    question(u"Label9"_s, 21960,
             u"Скільки дієприкметників вжито у тексті? Якщо правильно підрахуєте кількість дієприкметників, то "
             u"прочитаєте прислів'я."_s,
             u"Text1"_s, u"p71"_s, u"n71"_s, u"Не плюй у криницю, бо доведеться з неї ще води напитися."_s);
    question(u"Label14"_s, 23040,
             u"Скільки пасивних  дієприкметників вжито у тексті? Якщо правильно визначите кількість дієприкметників, "
             u"то прочитаєте  вислів про воду й життя."_s,
             u"Text2"_s, u"p72"_s, u"n72"_s, u"Воді дана чарівна сила стати соком життя на Землі."_s);
    wire(d, CountCheck{CountTrigger::EveryEdit, {},
                       {{u"Text1"_s, u"4"_s, u"p71"_s, u"n71"_s}, {u"Text2"_s, u"4"_s, u"p72"_s, u"n72"_s}}});

    // Item 8: present active participles formed from verbs, judged in the boxes' order.
    taskLabel(f, u"Label10"_s, kLeft, 24480, 9960, 495,
              u"8. Утворіть від поданих дієслів активні дієприкметники теперішнього часу чоловічого роду."_s);
    const struct { QString label, verb, box, key; } verbs[] = {
        {u"Label11"_s, u"карати"_s, u"Text3"_s, u"караючий"_s},     {u"Label13"_s, u"заростати"_s, u"Text5"_s, u"заростаючий"_s},
        {u"Label12"_s, u"існувати"_s, u"Text4"_s, u"існуючий"_s},   {u"Label15"_s, u"темніти"_s, u"Text6"_s, u"темніючий"_s},
        {u"Label16"_s, u"лежати"_s, u"Text7"_s, u"лежачий"_s},      {u"Label17"_s, u"керувати"_s, u"Text8"_s, u"керуючий"_s},
        {u"Label18"_s, u"сяяти"_s, u"Text9"_s, u"сяючий"_s},        {u"Label19"_s, u"сидіти"_s, u"Text10"_s, u"сидячий"_s},
        {u"Label20"_s, u"бажати"_s, u"Text11"_s, u"бажаючий"_s},    {u"Label21"_s, u"достигати"_s, u"Text12"_s, u"достигаючий"_s},
    };
    std::vector<Prompt> prompts;
    for (int k = 0; k < 10; ++k) {
        const int right = k % 2, t = 25080 + 480 * (k / 2);
        const int left = right ? 5040 : kLeft;
        prompts.push_back({verbs[k].verb, left, t, verbs[k].box, left + 1560, t, right ? 1695 : 1215, verbs[k].key, 0,
                           1440, verbs[k].label});
    }
    // Judged in the boxes' order, Text3 to Text12, not in the reading order.
    const std::vector<Answer> formed = inOrder(promptedAnswers(f, prompts), {0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
    checkButton(f, u"Command4"_s, 6600, 27600, 1455);
    wire(d, FillIn{u"Command4"_s, formed, {}, {}});

    // Item 9: the commas of participial phrases, with the answers to reveal.
    taskLabel(f, u"Label22"_s, kLeft, 28560, 9960, 495,
              u"9. Запишіть речення, поставте правильно розділові знаки при дієприкметниковому звороті."_s);
    const struct { QString label, caption, box, key; int width; } sentences[] = {
        {u"Label23"_s, u" На березі хвилястої ріки стояло місто оповите в сни."_s, u"Text13"_s,
         u"На березі хвилястої ріки стояло місто, оповите в сни."_s, 6375},
        {u"Label24"_s, u"Листя стало схоже на гору хрумкого печива посипаного цукровою пудрою."_s, u"Text14"_s,
         u"Листя стало схоже на гору хрумкого печива, посипаного цукровою пудрою."_s, 8055},
        {u"Label25"_s, u"Усі побігли по широкій греблі обсадженій знизу вербами. "_s, u"Text15"_s,
         u"Усі побігли по широкій греблі, обсадженій знизу вербами."_s, 6855},
        {u"Label26"_s, u"Хома оглушений вибухами незчувся, як опинився навпроти свого батальйону."_s, u"Text16"_s,
         u"Хома, оглушений вибухами, незчувся, як опинився навпроти свого батальйону."_s, 8655},
        {u"Label27"_s, u"Біля входу в парк порослому високою травою царювала тиша."_s, u"Text17"_s,
         u"Біля входу в парк, порослому високою травою, царювала тиша."_s, 6855},
        {u"Label28"_s, u"Небо обсипане ніби рожами тихо гасло."_s, u"Text18"_s,
         u"Небо, обсипане ніби рожами, тихо гасло."_s, 6375},
        {u"Label29"_s,
         u"Її маленька постать облита м'якою зеленуватою тінню акацій  була незвичайно граціозна."_s, u"Text19"_s,
         u"Її маленька постать, облита м'якою зеленуватою тінню акацій, була незвичайно граціозна."_s, 9375},
    };
    std::vector<Answer> commas;
    int top = 29160;
    for (int k = 0; k < 7; ++k) {
        f.label(sentences[k].label, kLeft, top, 9960, 255).caption(sentences[k].caption).transparent();
        f.textBox(sentences[k].box, kLeft, top + 285, sentences[k].width, 375).font(boldFont().name, 8.25, Bold);
        commas.push_back({sentences[k].box, sentences[k].key});
        top += 780;
    }
    answersLabel(f, u"Label30"_s, kLeft, top, 9255, 1575, answersCaption(commas)).back(page::kButtonFace);
    checkButton(f, u"Command5"_s, kLeft, top + 1695, 1455);
    revealButton(f, u"Command6"_s, 2160, top + 1695, 1935, u"Правильна відповідь"_s);
    wire(d, FillIn{u"Command5"_s, std::move(commas), u"Command6"_s, u"Label30"_s});
    return d;
}

} // namespace pages::topics::dijeprukmetnuk
