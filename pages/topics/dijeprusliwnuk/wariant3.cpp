// Adverbial-participle practice sheet 3: six option sets with lock-out, sentences to tick, five
// sentences to punctuate with their answers to reveal, two counts on a text and ten words with
// "не" to write.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

PageDesc wariant3()
{
    PageDesc d(u"Wariant3_Dijeprusliwnuk"_s, u"Електронний посібник. Зорелинка "_s, 10770, 7530);
    SheetFrame s;
    s.frame = {0, 0, 11215, 36775};
    s.scroll = {10395, 0, 375, 6975};
    s.scrollMax = 29767;
    s.bar = {0, 6960, 10815, 615};
    s.barBanner = u"Image5"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command2"_s, u"Повернутися"_s, 2280, 1575, u"Testu_Dijeprusliwnuk"_s},
                 {u"Command3"_s, u"Дієприслівник"_s, 4080, 1695, u"Dijeprusliwnuk"_s},
                 {u"Command1"_s, u"Зміст "_s, 6000, 1695, u"Smict"_s}};
    s.heading = u"Варіант3. Дієприслівник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3720, 480, 2895, 255};
    s.frameBanners = {u"Image1"_s, u"Image2"_s};  // no top strip: the banners scroll with the content
    s.secondBannerLeft = 4560;
    auto f = testSheet(d, s);
    f.image(u"Image4"_s, 8160, 480, 2190, 2220).picture(u"cherries_154x148"_s).stretch();

    // Items 1 to 6: option sets with lock-out.
    constexpr int kLeft = 480, kLabelLeft = 6720;
    int top = 960;
    const auto item = [&](int n, const QString& task, QStringList captions, int key, std::vector<int> heights = {}) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        top = optionTask(f, {u"Label%1"_s.arg(n + 1), top, n <= 2 ? 7560 : 9960, 255, task}, it, Choice::LockOut) + 255;
    };
    item(1, u"1. Укажіть рядок, у якому всі слова - дієприслівники:"_s,
         {u"помагаючи, воркуючи, прилетівши, взявши, плачучи;"_s,
          u"побачивши, читаючи, світаючи, створено, збудований;"_s,
          u"визнавши, посміхаючись, малюючи, ремонтуючи, сказано;"_s,
          u"ведучи, підстрибуючи, взувши, взято, ходячи, проспіваний."_s},
         0);
    item(2, u"2. Укажіть, у якому рядку всі дієприслівники одного виду: "_s,
         {u"підпливаючи, мандруючи, загородивши, розказавши;"_s, u"полючи, розливаючи, проголошуючи, сидячи;"_s,
          u"зображуючи, перескочивши, купаючись, загоряючи;"_s, u"посіявши, підстрибнувши, здійнявши, здіймаючи."_s},
         1);
    item(3, u"3. Укажіть ряд дієприслівників, які пишуться із суфіксом -ачи (-ячи):"_s,
         {u"пол...чи, вар...чи, бач...чи;"_s, u"кле...чи, сто...чи, дивл...чись;"_s, u"бор...чись, сол...чи, каж...чи;"_s,
          u"ход...чи, ран...чи, уступа...чи."_s},
         1);
    item(4, u"4. Укажіть правильне твердження:"_s,
         {u"Дієприслівники доконаного виду творяться від основи дієслова теперішнього часу:"_s,
          u"Дієприслівниковий зворот завжди виділяється комами;"_s,
          u"Дієприслівник пов'язується з дієсловом способом керування;"_s,
          u"У кінці всіх дієприслівникових суфіксів пишеться буква и."_s},
         3, {375, 255, 255, 255});
    item(5, u"5. Укажіть ряд дієприслівників недоконаного виду:"_s,
         {u"Схаменувшись, крикнувши, ремонтуючи;"_s, u"поївши, спалахнувши, розглядаючи;"_s,
          u"посіявши, бачачи, ходячи;"_s, u"керуючи, проїжджаючи, сміючись."_s},
         3);
    item(6, u"6. Укажіть ряд дієприслівників, які пишуться з не окремо:"_s,
         {u"не/присідавши, не/хвилюючись, не/волячи, не/дооцінюючи, не/вивчивши;"_s,
          u"не/чекаючи, не/гаючи, не/похитнувшись, не/віддячивши, не/склавши;"_s,
          u"не/доглянувши, не/замислившись, не/добігши, не/навидячи;"_s,
          u"не/прибиравши, не/вгаваючи, не/дочекавшись, не/піднімаючись, не/уступаючи."_s},
         1, {375, 375, 255, 375});

    // Item 7: sentences to tick; the sixth and seventh boxes are numbered the other way round.
    taskLabel(f, u"Label8"_s, kLeft, top, 9960, 255,
              u"7. Позначте речення, у яких неправильно розставлено розділові знаки:"_s);
    top += 360;
    {
        const struct { QString caption; bool right; int height; } rows[] = {
            {u"Дід, глянувши на матір пускає посмішку у бороду і мовчить;"_s, true, 255},
            {u"Архітектор, озброївшись указкою, давав пояснення, малював перспективу;"_s, false, 375},
            {u"Обминувши в долинці пізнє просо я вихопився на шлях;"_s, true, 255},
            {u"Шукаючи квіти я весь час позираю на галяву, щоб не відійти далеко;"_s, true, 375},
            {u"Одчиняючи вранці вікно, я раз у раз бачу ряд квітуючих дерев;"_s, false, 375},
            {u"Дівчата бігли, не чуючи ніг;"_s, true, 255},
            {u"Собака лежав на животі, витягнувши , передні лапи, і слухав;"_s, true, 255},
            {u"Антін заснув, не погасивши світла."_s, false, 255},
        };
        const QStringList boxes = {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s,
                                   u"Check5"_s, u"Check7"_s, u"Check6"_s, u"Check8"_s};
        CheckItem it{7, 1, kLeft, 6120, kLabelLeft, {}};
        for (int k = 0; k < 8; ++k) {
            Statement st{rows[k].caption, top, rows[k].right, rows[k].height};
            st.box = boxes[k];
            it.statements.push_back(st);
            top += rows[k].height + 105;
        }
        checkBoxes(f, it);
        top += 255;
    }

    // Item 8: the commas of adverbial-participle phrases; the answers it reveals are its keys.
    taskLabel(f, u"Label9"_s, kLeft, top, 9000, 495,
              u"8. Запишіть речення, правильно поставте розділові знаки при дієприслівниковому звороті."_s);
    top += 600;
    const struct { QString label, caption, box, key; int width; } sentences[] = {
        {u"Label10"_s, u"Дівчата рухалися міжряддями повільно наближаючись до шляху."_s, u"Text1"_s,
         u"Дівчата рухалися міжряддями, повільно наближаючись до шляху."_s, 7695},
        {u"Label11"_s, u"Скільки разів цей бриг повертався до континенту гордо піднявши переможний шовк прапорів."_s,
         u"Text2"_s, u"Скільки разів цей бриг повертався до континенту, гордо піднявши переможний шовк прапорів."_s,
         9615},
        {u"Label12"_s, u"З вузьких провулків темрява відкочувалася на луки залишаючи після себе дрібну росу на землі. "_s,
         u"Text3"_s, u"З вузьких провулків темрява відкочувалася на луки, залишаючи після себе дрібну росу на землі."_s,
         9615},
        {u"Label13"_s, u"Хамраєв зняв карабін і пішов поміж кущами високо піднімаючи ноги."_s, u"Text4"_s,
         u"Хамраєв зняв карабін і пішов поміж кущами, високо піднімаючи ноги."_s, 8175},
        {u"Label14"_s, u"Збагнувши людську нерівність Микола Джеря замислюється над несправедливістю в житті."_s,
         u"Text5"_s, u"Збагнувши людську нерівність, Микола Джеря замислюється над несправедливістю в житті."_s, 9135},
    };
    std::vector<Answer> commas;
    for (int k = 0; k < 5; ++k) {
        f.label(sentences[k].label, kLeft, top, 9960, 255).caption(sentences[k].caption).transparent();
        answerBox(f, sentences[k].box, kLeft, top + 285, sentences[k].width).font(boldFont().name, 8.25, Bold);
        commas.push_back({sentences[k].box, sentences[k].key});
        top += 720;
    }
    answersLabel(f, u"Label15"_s, kLeft, top, 8895, 1695, answersCaption(commas));
    top += 1815;
    f.button(u"Command4"_s, kLeft, top, 1335, 495).caption(u"Перевірити"_s).back(kCheckBack);
    f.button(u"Command5"_s, 1920, top, 1695, 495).caption(u"Правильна відповідь"_s).back(kCheckBack).hidden();
    wire(d, FillIn{u"Command4"_s, std::move(commas), u"Command5"_s, u"Label15"_s});
    top += 720;

    // Item 9: two counts on a text, judged together by one button.
    taskLabel(f, u"Label16"_s, kLeft, top, 9960, 255, u"9. Прочитайте речення, виконайте завдання після тексту."_s);
    top += 360;
    f.image(u"Image3"_s, kLeft, top, 6930, 3315).picture(u"dijeprusliwnuk_ranok"_s).stretch();
    top += 3435;
    const auto count = [&](const QString& question, const QString& caption, const QString& box, const QString& reward,
                           const QString& wrong, const QString& saying) {
        taskLabel(f, question, kLeft, top, 9960, 495, caption);
        top += 540;
        f.textBox(box, kLeft, top, 615, 375).font(boldFont().name, 12, Bold).centred();
        rewardLabel(f, reward, 1200, top + 60, 6735, 255, saying, kBlue);
        verdictLabel(f, wrong, 1200, top + 60, Verdict::Wrong);
    };
    count(u"Label17"_s,
          u"Скільки дієприслівників вжито у тексті? Якщо правильно напишете, то прочитаєте  вислів про великі "
          u"справи."_s,
          u"Text6"_s, u"p91"_s, u"n91"_s, u"Роби велике, не обіцяючи великого"_s);
    top += 480;
    count(u"Label18"_s,
          u"Скільки дієприслівників доконаного виду вжито  у тексті? Якщо правильно напишете, то прочитаєте вислів "
          u"про людську душу."_s,
          u"Text7"_s, u"p92"_s, u"n92"_s, u"Душа - річ тонка, до неї ключів особливих треба"_s);
    checkButton(f, u"Command7"_s, 8040, top, 1335);
    wire(d, CountCheck{CountTrigger::Button, u"Command7"_s,
                       {{u"Text7"_s, u"1"_s, u"p92"_s, u"n92"_s}, {u"Text6"_s, u"9"_s, u"p91"_s, u"n91"_s}}});
    top += 600;

    // Item 10: words with "не", together or apart.
    taskLabel(f, u"Label19"_s, kLeft, top, 9960, 255, u"10. Напишіть правильно дієприслівники"_s);
    top += 360;
    const struct { QString word, key; } words[] = {
        {u"не/питаючи"_s, u"не питаючи"_s},     {u"не/дописавши"_s, u"недописавши"_s}, {u"не/гаючи"_s, u"не гаючи"_s},
        {u"не/пізнавши"_s, u"не пізнавши"_s},   {u"не/покоячись"_s, u"непокоячись"_s},
        {u"не/дооцінюючи"_s, u"недооцінюючи"_s}, {u"не/вміючи"_s, u"не вміючи"_s},    {u"не/знаючи"_s, u"не знаючи"_s},
        {u"не/навидячи"_s, u"ненавидячи"_s},   {u"не/зловивши"_s, u"не зловивши"_s},
    };
    std::vector<Prompt> prompts;
    for (int k = 0; k < 10; ++k) {
        const int column = k / 5, row = k % 5;
        const int left = column == 0 ? kLeft : 5280, t = top + 420 * row;
        prompts.push_back({words[k].word, left, t, u"Text%1"_s.arg(8 + k), left + 1920, t - 15, 2175, words[k].key, 0,
                           1800, u"Label%1"_s.arg(20 + k)});
    }
    // Judged from the last box of the right column up, then the left column's first three.
    const std::vector<Answer> written = inOrder(promptedAnswers(f, prompts), {9, 8, 7, 6, 5, 4, 3, 0, 1, 2});
    checkButton(f, u"Command6"_s, 4200, top + 2160, 1215);
    wire(d, FillIn{u"Command6"_s, written, {}, {}});
    return d;
}

} // namespace pages::topics::dijeprusliwnuk
