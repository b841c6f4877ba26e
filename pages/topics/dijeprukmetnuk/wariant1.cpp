// Participle practice sheet 1: six free option sets, a count on a poem, a grid matching sentences
// with the rules for "не", participles to click in proverbs, sentences to punctuate with their
// answers to reveal and a grid matching sentences with their kinds.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "page/controls.h"
#include "page/units.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

namespace {

// A statement with a small red bold label in front of its first characters: a letter or a number.
void marked(ControlRef f, const QString& markName, const QString& mark, const QString& name, int left, int top,
            int width, int height, const QString& caption)
{
    f.label(name, left, top, width, height).caption(caption).transparent();
    wordLabel(f, markName, left, top, 255, 255, mark, true, kRed);
}

} // namespace

PageDesc wariant1()
{
    PageDesc d(u"Wariant1_dijeprukmetnuk"_s, u"Електронний посібник. Зорелинка "_s, 11010, 7635);
    SheetFrame s;
    s.frame = {0, 0, 10775, 39755};
    s.scroll = {10635, 0, 375, 6975};
    s.scrollMax = 32767;
    s.bar = {0, 6840, 11280, 795};
    s.barBanner = u"Image4"_s;
    s.barPicture = {0, 0, 11175, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 1080, 1455, u"Testu_dijeprukmetnuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 2760, 1575, u"Smict"_s},
                 {u"Command3"_s, u"Дієприкметник"_s, 4560, 1935, u"Dijeprukmetnuk"_s}};
    s.heading = u"Варіант 1. Дієприкметник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3720, 480, 3255, 255};
    s.buttonBack = page::kRight;  // this sheet's buttons are a darker green
    s.frameBanners = {u"Image1"_s, u"Image2"_s};  // no top strip: the banners scroll with the content
    s.secondBannerLeft = 4745;
    auto f = testSheet(d, s);
    f.image(u"Image3"_s, 8040, 480, 2310, 2220).picture(u"cherries_154x148"_s);

    // Items 1 to 6: free option sets.
    constexpr int kLeft = 480, kLabelLeft = 6480;
    const auto item = [&](int n, int top, const QString& task, QStringList captions, int key,
                          std::vector<int> heights = {}) {
        taskLabel(f, u"Label%1"_s.arg(n + 1), 360, top, n <= 2 ? 7560 : 10200, 495, task);
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.naming = Naming::Long;
        it.heights = std::move(heights);
        stackFrom(it, top + (task.size() > 90 ? 540 : 360));
        optionSet(f, it, Choice::Free);
    };
    item(1, 840, u"1. Укажіть серед поданих слів дієприкметник:"_s,
         {u"тремтливий;"_s, u"тремтячи;"_s, u"тремтіти;"_s, u"тремтячий."_s}, 3);
    item(2, 2640, u"2. Укажіть рядок, у якому всі предмети характеризуються ознакою за станом:"_s,
         {u"стихаючий голос, стишений  голос, тихий голос;"_s, u"позеленілий клен, зеленіюче дерево, зелене листя;"_s,
          u"опалі яблука, опадаюче листя, падаючий промінь;"_s,
          u"посвіжіле листя, свіжувате повітря, свіже повітря;"_s},
         2);
    item(3, 4560, u"3. Укажіть речення, у якому слово поранений виступає в ролі іменника:"_s,
         {u"Воїн, поранений у бою, нарешті опритомнів;"_s, u"Поранений у бійці хлопець потрапив у лікарню;"_s,
          u"Поранений попросив води;"_s, u"Поранений ведмедем застогнав. "_s},
         2);
    item(4, 6240, u"4. Укажіть рядок, у якому правильно вказані всі ознаки дієприкметника, спільні з прикметником:"_s,
         {u"рід, залежність від іменника, час;"_s, u"рід, число, вид, стан;"_s,
          u"рід, число, відмінок, залежність від іменника;"_s,
          u"рід, число, відмінок, залежність від іменника, відповідає на питання який? яка, яке? які?"_s},
         3, {255, 255, 255, 375});
    item(5, 8400, u"5. Укажіть рядок, у якому всі дієприкметники теперішнього часу:"_s,
         {u"крокуючий, сумуючий, дрижачий;"_s, u"ходячий, перемагаючий, загороджений;"_s,
          u"темніючий, люблячий, відпущений;"_s, u"керуючий, бажаючий, загартований."_s},
         0);
    item(6, 10200, u"6. Укажіть рядок, у якому всі дієприкметники - недоконаного виду:"_s,
         {u"куплений, читаний, збудований;"_s, u"шитий, тертий, замкнутий;"_s, u"лежачий, сидячий, тремтячий;"_s,
          u"згаданий, забутий, хвилюючий."_s},
         2);

    // Item 7: a count on a poem in two columns, judged by its button.
    taskLabel(f, u"Label8"_s, 360, 12240, 10200, 255, u"7. Прочитайте текст 1 і виконайте завдання. "_s);
    taskLabel(f, u"Label9"_s, 4560, 12600, 1335, 255, u"Текст 1"_s, kBlue);
    f.image(u"Image5"_s, 360, 12960, 5055, 2880).picture(u"dijeprukmetnuk_poem_1"_s).stretch();
    f.line(u"Line1"_s, 5475, 12960, 5475, 15600);
    f.image(u"Image6"_s, 5640, 12960, 5055, 2880).picture(u"dijeprukmetnuk_poem_2"_s).stretch();
    taskLabel(f, u"Label10"_s, 360, 16080, 10200, 495,
              u"Скільки дієприкметників у тексті? Якщо правильно визначите кількість дієприкметників, то прочитаєте "
              u"мудрий вислів."_s);
    f.textBox(u"Text1"_s, 480, 16680, 615, 375).font(boldFont().name, 9.75, Bold);
    rewardLabel(f, u"p71"_s, 1200, 16740, 5775, 255, u" З ручаїв - ріки, з книжок - знання."_s, kBlue);
    verdictLabel(f, u"n71"_s, 1200, 16740, Verdict::Wrong);
    checkButton(f, u"Command4"_s, 1200, 17160, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command4"_s, {{u"Text1"_s, u"11"_s, u"p71"_s, u"n71"_s}}});

    // Item 8: sentences matched with the rules for writing "не" with participles.
    taskLabel(f, u"Label11"_s, 360, 19080, 10200, 495,
              u"8. Установіть відповідність між номерами речень з дієприкметниками та правилами їх написання з не:"_s);
    const struct { QString letter, mark, rule, caption; } rules[] = {
        {u"Label14"_s, u"А"_s, u"Label13"_s,
         u"А      не з дієприкметниками пишуть разом, якщо дієприкметник є означенням і не має залежних слів."_s},
        {u"Label16"_s, u"Б"_s, u"Label15"_s, u"      не з дієприкметником пишуть разом, якщо без не не вживається."_s},
        {u"Label18"_s, u"В"_s, u"Label17"_s,
         u"        не з дієприкметником пишуть окремо, якщо заперечення підсилюється протиставленням."_s},
        {u"Label20"_s, u"Г"_s, u"Label19"_s,
         u"        не з дієприкметником пишуть окремо, якщо дієприкметник виступає присудком."_s},
    };
    for (int k = 0; k < 4; ++k)
        marked(f, rules[k].letter, rules[k].mark, rules[k].rule, 360, 19680 + 600 * k, 4815, 495, rules[k].caption);
    f.line(u"Line2"_s, 5325, 19680, 5325, 22080);
    const struct { QString number, mark, sentence, caption; } sentences8[] = {
        {u"Label22"_s, u"1."_s, u"Label21"_s, u"     Посеред столу лежить велика (не)розкраяна паляниця."_s},
        {u"Label24"_s, u"2."_s, u"Label23"_s, u"Лежало (не)зрізане, а зламане вітром дерево."_s},
        {u"Label26"_s, u"3."_s, u"Label25"_s, u"З'ясувалося, що відомості (не)перевірені."_s},
        {u"Label28"_s, u"4."_s, u"Label27"_s, u"(Не)вгаваючий гомін доносився з вулиці."_s},
        {u"Label30"_s, u"5."_s, u"Label29"_s, u"Під вітром шуміли хліба ще (не)дозрілі."_s},
    };
    for (int k = 0; k < 5; ++k) {
        const int top = 19680 + 480 * k;
        // The first sentence's own blanks lie under its number; the others stand after theirs.
        f.label(sentences8[k].sentence, k == 0 ? 5640 : 5880, top, k == 0 ? 4935 : 4695, 255)
            .caption(sentences8[k].caption)
            .transparent();
        wordLabel(f, sentences8[k].number, 5520, top, 255, 255, sentences8[k].mark, true, kRed);
    }
    GridTable rulesGrid{1440, 22320, 600, 480, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
                        {u"Label31"_s, u"Label38"_s, u"Label35"_s, u"Label34"_s},
                        {u"Label33"_s, u"Label32"_s, u"Label40"_s, u"Label39"_s, u"Label36"_s},
                        {{1}, {4}, {2}, {3}}};
    rulesGrid.firstBox = 2;
    rulesGrid.headPoints = boldFont().points;
    rulesGrid.headFore = kRed;
    rulesGrid.check = PlusCheck::MarkedOnly;
    rulesGrid.lock = PlusLock::None;
    rulesGrid.button = u"Command7"_s;
    plusGrid(f, rulesGrid);
    checkButton(f, u"Command7"_s, 5400, 22320 + 480 * 3 + 60, 1455, u"Перевірити "_s);

    // Item 9: participles to click in proverbs; the word labels cover the words, or the fragments
    // and blanks the text leaves where the word labels stand.
    taskLabel(f, u"Label37"_s, 360, 25560, 10200, 255, u"9. Позначте дієприкметники в тексті."_s);
    {
        const QString text =
            u"Дозріла ягода збирачів довго не чекає. Скільки засохлої троянди не поливай, а вдруге не зазеленіє. У  "
            u"стоячій  воді не така смачна риба. За мужиком ходячим  - і поле, і ліс, а за   ежачим   - одна піч. Не "
            u"бійся гостя   идячого   ,  а бійся   тоячого .  На  лежачу  березу кози скачуть.  Охлялій  шкапі і "
            u"хвіст важкий. Краще троянда  зів'яла, та жива, ніж пишна, та штучна. "_s;
        taskLabel(f, u"Label41"_s, 360, 25920, 8895, 1215, text);
        // Word label, its caption, and the characters it covers: from the run of blanks before a
        // fragment (less the blank that parts it from the word before) to its end.
        const struct { QString word, caption, covers; int skip; } words[] = {
            {u"Label42"_s, u"Дозріла"_s, u"Дозріла"_s, 0},
            {u"Label43"_s, u"засохлої"_s, u"засохлої"_s, 0},
            {u"Label44"_s, u"стоячій"_s, u"стоячій"_s, 0},
            {u"Label45"_s, u"ходячим"_s, u"ходячим"_s, 0},
            {u"Label46"_s, u"лежачим"_s, u"   ежачим"_s, 1},
            {u"Label47"_s, u"сидячого"_s, u"   идячого"_s, 1},
            {u"Label48"_s, u"стоячого."_s, u"   тоячого ."_s, 1},
            {u"Label49"_s, u"лежачу"_s, u"лежачу"_s, 0},
            {u"Label50"_s, u"Охлялій"_s, u"Охлялій"_s, 0},
            {u"Label51"_s, u"зів'яла"_s, u"зів'яла"_s, 0},
        };
        WordText item9{{u"Label41"_s}, {}, u"p91"_s, u"n91"_s};
        for (const auto& w : words) {
            wordLabel(f, w.word, 360, 25920, 1215, 255, w.caption, true);
            item9.words << w.word;
            item9.covers.push_back({w.word, int(text.indexOf(w.covers)) + w.skip, int(w.covers.size()) - w.skip});
        }
        verdictLabel(f, u"p91"_s, 7560, 27240, Verdict::Right);
        verdictLabel(f, u"n91"_s, 7560, 27240, Verdict::Wrong);
        wire(d, item9);
    }

    // Item 10: sentences to punctuate, with the answers to reveal.
    taskLabel(f, u"Label52"_s, 360, 27600, 10200, 255, u"10. Запишіть речення, поставте розділові знаки. "_s);
    const struct { QString label, caption, box, key; } sentences10[] = {
        {u"Label53"_s, u"Захоплені роботою татари не помічали козацького загону. "_s, u"Text22"_s,
         u"Захоплені роботою, татари не помічали козацького загону."_s},
        {u"Label54"_s, u"У тиші настояній духом гречаним напахченій визрілим чаром городнім сиджу перед дідом."_s,
         u"Text23"_s, u"У тиші, настояній духом гречаним, напахченій визрілим чаром городнім, сиджу перед дідом."_s},
        {u"Label55"_s, u"Побите дощем поле ще й град поб'є."_s, u"Text24"_s, u"Побите дощем поле ще й град поб'є."_s},
        {u"Label56"_s, u"Поле побите дощем ще й град поб'є."_s, u"Text25"_s, u"Поле, побите дощем, ще й град поб'є."_s},
        {u"Label57"_s, u"Осяяні місяцем гори блищать."_s, u"Text26"_s, u"Осяяні місяцем, гори блищать."_s},
    };
    std::vector<Answer> commas;
    for (int k = 0; k < 5; ++k) {
        const int top = 27960 + 720 * k;
        f.label(sentences10[k].label, kLeft, top, k == 1 ? 9960 : 5760, k == 1 ? 255 : 255)
            .caption(sentences10[k].caption)
            .transparent();
        f.textBox(sentences10[k].box, kLeft, top + 285, 5760, 285);
        commas.push_back({sentences10[k].box, sentences10[k].key});
    }
    answersLabel(f, u"Label58"_s, 6360, 28800, 4335, 1935, answersCaption(commas)).back(page::kButtonFace);
    checkButton(f, u"Command5"_s, 6360, 31080, 1335);
    revealButton(f, u"Command6"_s, 7800, 31080, 1935, u"Правильна відповідь"_s);
    wire(d, FillIn{u"Command5"_s, std::move(commas), u"Command6"_s, u"Label58"_s});

    // Item 11: sentences matched with their kinds.
    taskLabel(f, u"Label59"_s, 360, 32160, 10200, 495,
              u"11. Визначте речення з дієприкметниковим зворотом та з одиничним дієприкметником у поданих "
              u"прикладах:"_s);
    const QString kinds[] = {
        u"1. Речення з дієприкметниковим зворотом, який стоїть перед означуваним словом;"_s,
        u"2.    Речення з дієприкметниковим зворотом, який стоїть після означуваного слова;"_s,
        u"3.   Речення з безособовою дієслівною формою на -то;"_s,
        u"4.   Речення з дієприкметником у ролі присудка."_s,
    };
    const QString examples[] = {
        u"А.   Київ був залитий білим цвітом каштанів. "_s,
        u"Б.    Я збагнула, що забуття не суджено  мені. "_s,
        u"В.      Вулиці, прикрашені зеленню дерев, урочисто чекали свята."_s,
        u"Г.   Зібрані до сходу сонця трояндові пелюстки є цінною сировиною для отримання трояндової олії. "_s,
    };
    for (int k = 0; k < 4; ++k) {
        f.label(u"Label%1"_s.arg(60 + k), 360, 32760 + 480 * k, 4815, 375).caption(kinds[k]).transparent();
        f.label(u"Label%1"_s.arg(64 + k), 5520, 32760 + 480 * k, 5055, 375).caption(examples[k]).transparent();
    }
    f.line(u"Line16"_s, 5325, 32760, 5325, 34680);
    GridTable kindsGrid{1440, 34800, 600, 480, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                        {u"Label73"_s, u"Label68"_s, u"Label74"_s, u"Label71"_s},
                        {u"Label72"_s, u"Label12"_s, u"Label69"_s, u"Label70"_s},
                        {{4}, {3}, {2}, {1}}};
    kindsGrid.firstBox = 27;
    kindsGrid.headPoints = boldFont().points;
    kindsGrid.headFore = kRed;
    kindsGrid.check = PlusCheck::MarkedOnly;
    kindsGrid.lock = PlusLock::None;
    kindsGrid.button = u"Command8"_s;
    plusGrid(f, kindsGrid);
    checkButton(f, u"Command8"_s, 4800, 34800 + 480 * 4 + 60, 1455);
    return d;
}

} // namespace pages::topics::dijeprukmetnuk
