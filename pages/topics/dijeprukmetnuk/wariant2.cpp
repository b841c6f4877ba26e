// Participle practice sheet 2: six option sets with lock-out, sentences to tick, a count on a
// text judged on every edit, a click-the-word text, a grid of the participles' voice and tense,
// words to mark as passive participles and sentences to punctuate with their answers to reveal.
#include <algorithm>

#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "page/controls.h"
#include "page/units.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

PageDesc wariant2()
{
    PageDesc d(u"Wariant2_dijeprukmetnuk"_s, u"Електронний посібник. Зорелинка"_s, 11040, 7065);
    SheetFrame s;
    s.frame = {0, 0, 10815, 39175};
    s.scroll = {10800, 0, 255, 6495};
    s.scrollMax = 32767;
    s.stripWidth = 10935;
    s.stripName = u"Frame4"_s;
    s.stripCaption = u"Frame4"_s;
    s.stripBanners = {u"Image2"_s, u"Image3"_s};
    s.secondBannerLeft = 4920;
    // The button bar runs past the window's right and bottom edges.
    s.bar = {0, 6480, 12695, 735};
    s.barName = u"Frame3"_s;
    s.barBanner = u"Image4"_s;
    s.barPicture = {0, 0, 11055, 615};
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 1800, 1455, u"Testu_dijeprukmetnuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 3600, 1215, u"Smict"_s},
                 {u"Command3"_s, u"Дієприкметник"_s, 5040, 1695, u"Dijeprukmetnuk"_s}};
    s.heading = u" Варіант 2.   Дієприкметник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3120, 480, 4215, 375};
    s.buttonBack = page::kRight;  // this sheet's buttons are a darker green
    auto f = testSheet(d, s);
    // The top strip stands a little above and left of the window's corner, its banners lower in it.
    {
        ControlDesc& strip = d.at(u"Frame4"_s).desc();
        strip.left = -120;
        strip.top = -120;
        strip.height = 495;
        for (const QString& banner : s.stripBanners)
            d.at(banner).desc().top = 120;
    }
    f.frame(u"Frame2"_s, -480, 0, 10815, 15).caption(u"Frame2"_s);  // a leftover frame that holds nothing
    f.image(u"Image5"_s, 8880, 360, 1755, 2655).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: option sets with lock-out.
    constexpr int kLeft = 480, kLabelLeft = 7200;
    const auto item = [&](int n, int top, const QString& task, QStringList captions, int key) {
        taskLabel(f, u"Label%1"_s.arg(n + 1), 360, top, n <= 2 ? 8400 : 10200, 255, task).back(kSheetBack);
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.naming = Naming::Long;
        it.height = n == 1 ? 375 : 255;
        stackFrom(it, top + 360, 4, 360 - it.height);
        for (int t : it.tops)
            it.labelTops.push_back(n == 1 ? t + 60 : t);
        optionSet(f, it, Choice::LockOut);
    };
    item(1, 1080, u"1. Укажіть рядок, у якому всі предмети характеризуються ознакою за дією:"_s,
         {u"зажурена мати, стомлений батько, зварений борщ;"_s, u"випечена хлібина, знаючий лікар, смажена риба;"_s,
          u"почорніле поле, розквітлий бузок, обезсилений чоловік;"_s,
          u"скошена трава, розквітлі квіти, працюючий чоловік."_s},
         2);
    item(2, 3120, u"2. Укажіть рядок, у якому дієприкметник вживається у переносному значенні:"_s,
         {u"смажена в олії, ужалений бджолою;"_s, u"смажений на сковороді, ужалений у руку;"_s,
          u"пахне смаженим, підскочив, як ужалений;"_s, u"пахне риба, вжалене серце."_s},
         2);
    item(3, 4920, u"3. Укажіть рядок, у якому всі слова - дієприкметники активного стану:"_s,
         {u"вимита підлога, замерзла річка;"_s, u"зрубане дерево, опале листя;"_s, u"літаюча тарілка, зірвані квіти;"_s,
          u"сяюче обличчя, достиглі фрукти."_s},
         3);
    item(4, 6720, u"4. Укажіть рядок, у якому  всі слова - дієприкметники пасивного стану:"_s,
         {u"читаючий учень, розв'язана задача;"_s, u"заадресований лист, сходжені дороги;"_s,
          u"достигла груша, побачені краєвиди;"_s, u"талий сніг, спілий кавун. "_s},
         1);
    item(5, 8520, u"5. Укажіть фразеологізм, у якому дієприкметник виконує синтаксичну роль присудка:"_s,
         {u"На похилене дерево і кози скачуть;"_s, u"Він лисом підшитий, а псом підбитий;"_s,
          u"Брехливу собаку чути здалеку;"_s, u"У закритий рот муха не  влетить."_s},
         1);
    item(6, 10560, u"6. Укажіть приказку, у якій дієприкметник перейшов у іменник:"_s,
         {u"У скупого все по обіді;"_s, u"Убогому мало чого бракує, а захланному - всього;"_s,
          u"У лінивого ліжко до спини приклеєне;"_s, u"Лежачий зайця не піймає."_s},
         3);

    // Item 7: sentences to tick.
    taskLabel(f, u"Label8"_s, 2400, 12720, 6255, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    taskLabel(f, u"Label9"_s, 360, 13200, 10200, 255, u"7. В яких реченнях правильно поставлені розділові знаки ."_s);
    checkBoxes(f, {7, 1, kLeft, 7560, 8160,
                   {{u"На березі хвилястої Десни стояло місто, оповите в сни. "_s, 13560, true},
                    {u"Листя стало схоже на гору хрумкого печива посипаного цукровою пудрою. "_s, 14040, false},
                    {u"Усі побігли по широкій греблі, обсадженій знизу вербами. "_s, 14520, true},
                    {u"Хома оглушений вибухами, незчувся, як опинився навпроти свого батальйону. "_s, 15000, false},
                    {u"Її маленька постать, облита м'якою зеленуватою тінню акацій, була незвичайно граціозна."_s,
                     15480, true, 375, 15480}}});

    // Item 8: a count on a text, judged on every edit; its reward is a proverb.
    taskLabel(f, u"Label10"_s, 360, 16200, 10200, 495,
              u"8. Скільки дієприкметників вжито в тексті. Якщо ви правильно підрахуєте, то прочитаєте прислів'я."_s);
    taskLabel(f, u"Label11"_s, 360, 16740, 9015, 1215,
              blanks(8) +
                  u"Тиша оповила землю, вкриту снігом. Заколисаний хуртовинами, вдягнутий у теплу снігову шубу, спить "
                  u"ліс. Дрімають ялини і сосни, чітко виділяючись своїм темно-зеленим вбранням на білизні снігу, "
                  u"очікують на тепло гаї і переліски. Мріють про весну опушені білим хутром берези й осики, клени і "
                  u"липи, граби і дуби."_s);
    taskLabel(f, u"Label13"_s, 360, 17955, 9255, 1335,
              blanks(9) +
                  u"У зимову пору відпочивають лісові рослини. Сховані під шаром снігу, вони готуються до весни і не "
                  u"замерзають навіть у найлютіші морози. Земля у лісі, прикрита листям, а потім снігом, може й "
                  u"зовсім не замерзати або промерзнути лише на невелику глибину. Підстилка з опалого листя взимку "
                  u"поступово перегниває і виділяє тепло. "_s);
    f.textBox(u"Text1"_s, 1800, 19440, 855, 375).font(boldFont().name, 9.75, Bold).centred();
    rewardLabel(f, u"p81"_s, 2880, 19500, 4215, 375, u"Книгу читають не очима, а розумом."_s, kBlue);
    verdictLabel(f, u"n82"_s, 2880, 19500, Verdict::Wrong).back(kSheetBack);
    wire(d, CountCheck{CountTrigger::EveryEdit, {}, {{u"Text1"_s, u"7"_s, u"p81"_s, u"n82"_s}}});

    // Item 9: each participle of the text is a word label laid over it, on the frame's colour.
    taskLabel(f, u"Label12"_s, 360, 20880, 10200, 255, u"9. Позначте дієприкметники в реченнях."_s);
    {
        const struct { QString before, word, caption; } parts[] = {
            {u"Бійці, "_s, u"Label15"_s, u"притихлі"_s},
            {u" і "_s, u"Label16"_s, u"насторожені,"_s},
            {u" гостро стежили за кожним рухом Сагайди. 2. Юнак Гай, весь "_s, u"Label17"_s, u"обвішаний"_s},
            {u" металевими лотками з мінами, гримить ними. 3. Ясні, "_s, u"Label18"_s, u"охоплені "_s},
            {u"багрянцем гори стояли до самого небокраю. 4. Обабіч шляху лежали незнайомі поля, "_s, u"Label19"_s,
             u"перекраяні"_s},
            {u" вузькими довгими нивками. 5. З настанням ночі ринули до висоти підводи, "_s, u"Label20"_s,
             u"навантажені"_s},
        };
        const int wordLefts[] = {1080, 2400, 2160, 360, 2280, 3360};
        const int wordTops[] = {21360, 21360, 21600, 21840, 22080, 22320};
        QString text;
        WordText words{{u"Label14"_s}, {}, u"p91"_s, u"n91"_s};
        for (const auto& p : parts) {
            text += p.before;
            words.covers.push_back({p.word, int(text.size()), int(p.caption.size())});
            text += p.caption;
        }
        text += u" боєприпасами."_s;
        taskLabel(f, u"Label14"_s, 360, 21360, 9015, 1215, text);
        for (int k = 0; k < 6; ++k) {
            wordLabel(f, parts[k].word, wordLefts[k], wordTops[k], 1335, 255, parts[k].caption, true);
            words.words << parts[k].word;
        }
        verdictLabel(f, u"p91"_s, 3240, 22920, Verdict::Right);
        verdictLabel(f, u"n91"_s, 3240, 22920, Verdict::Wrong);
        wire(d, words);
    }

    // Item 10: the voice and tense of the participles, a grid checked once.
    taskLabel(f, u"Label21"_s, 360, 23280, 10200, 255,
              u"10. З'ясуйте стан і час дієприкметників, поданих у прикладах. "_s);
    f.label(u"Label26"_s, 480, 23640, 6255, 255).caption(u"Поставте знак + там, де відповідь правильна."_s).fore(kBlue).transparent();
    const struct { QString row, rowCaption, column, columnCaption; } kinds[] = {
        {u"Label22"_s, u"1. Активні дієприкметники теперішнього часу;"_s, u"Label28"_s, u"А. промоклий, занімілий;"_s},
        {u"Label23"_s, u"2. активні дієприкметники минулого часу;"_s, u"Label29"_s, u"Б.написаний, визнаний;"_s},
        {u"Label24"_s, u"3. пасивні дієприкметники минулого часу;"_s, u"Label30"_s, u"В. хвилючий, палаючий;"_s},
        {u"Label27"_s, u"4. безособові форми на -но, то. "_s, u"Label31"_s, u"Г. прочитано, розглянуто."_s},
    };
    for (int k = 0; k < 4; ++k) {
        const int top = 24000 + 345 * k;
        f.label(kinds[k].row, 480, top, 4935, 255).caption(kinds[k].rowCaption).transparent();
        f.label(kinds[k].column, 5640, top, 3735, 255).caption(kinds[k].columnCaption).transparent();
    }
    GridTable grid{2040, 25440, 600, 480, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                   {u"Label32"_s, u"Label42"_s, u"Label36"_s, u"Label35"_s},
                   {u"Label40"_s, u"Label33"_s, u"Label34"_s, u"Label44"_s},
                   {{3}, {1}, {2}, {4}}};
    grid.firstBox = 2;
    grid.headPoints = boldFont().points;
    grid.headFore = kRed;
    grid.check = PlusCheck::MarkedOnly;
    grid.lock = PlusLock::None;
    grid.button = u"Command7"_s;
    plusGrid(f, grid);
    checkButton(f, u"Command7"_s, 6000, 27240, 1575);

    // Item 11: words with a plus box over each one's right end; the passive participles are keys.
    taskLabel(f, u"Label45"_s, 360, 28320, 10200, 495,
              u"11. Серед поданих слів визначити пасивні дієприкметники. Правильну відповідь позначте знаком +."_s);
    {
        const struct { int word; QString caption; bool key; } words[] = {
            {18, u"полений"_s, true},    {22, u"посивілий"_s, false},  {26, u"склеєний"_s, true},
            {20, u"зелений"_s, false},   {24, u"прописаний"_s, true},  {28, u"побілений"_s, true},
            {30, u"змарніле"_s, false},  {32, u"крокуючий"_s, false},  {34, u"оголошений"_s, true},
            {36, u"написаний"_s, true},  {38, u"сказаний"_s, true},    {40, u"палаючих"_s, false},
            {42, u"почорнілий"_s, false}, {44, u"привезений"_s, true}, {46, u"січений"_s, true},
        };
        const int lefts[] = {360, 2760, 5880}, widths[] = {2055, 2655, 1875};
        PlusGrid marks{{{}}, {}, PlusCheck::Strict, PlusLock::None, 0, u"Command4"_s};
        for (int k = 0; k < 15; ++k) {
            const int column = k % 3, top = 28920 + 420 * (k / 3);
            const int right = lefts[column] + widths[column];
            f.textBox(u"Text%1"_s.arg(words[k].word), lefts[column], top, widths[column], 285)
                .text(words[k].caption)
                .font(boldFont().name, 9.75, Bold);
            const QString plus = u"Text%1"_s.arg(words[k].word + 1);
            f.textBox(plus, right - 615, top, 615, 285).back(0x00FFFF80);
            marks.rows[0] << plus;
            if (words[k].key)
                marks.keys << plus;
        }
        // Judged in the boxes' own order.
        std::sort(marks.rows[0].begin(), marks.rows[0].end(),
                  [](const QString& a, const QString& b) { return a.mid(4).toInt() < b.mid(4).toInt(); });
        checkButton(f, u"Command4"_s, 7800, 28920 + 420 * 4 - 45, 1455);
        wire(d, marks);
    }

    // Item 12: sentences to punctuate, with the answers to reveal.
    taskLabel(f, u"Label46"_s, 360, 31560, 10200, 255, u"12. Запишіть речення, поставте розділові знаки."_s);
    const struct { QString label, caption, box, key; } sentences[] = {
        {u"Label47"_s, u"У хвойному лісі затіненому зеленими кронами дерев весна починається пізніше."_s, u"Text48"_s,
         u"У хвойному лісі, затіненому зеленими кронами дерев, весна починається пізніше."_s},
        {u"Label48"_s, u"Над землею вкритою перепрілим торішнім листям вже піднялися ранні квіти."_s, u"Text49"_s,
         u"Над землею, вкритою перепрілим торішнім листям, вже піднялися ранні квіти."_s},
        {u"Label49"_s, u"Далеко під шпилем оброслим густим гаєм блищав ставок."_s, u"Text50"_s,
         u"Далеко під шпилем, оброслим густим гаєм, блищав ставок."_s},
        {u"Label50"_s, u"Стоять замислені дуби над тихою водою."_s, u"Text51"_s,
         u"Стоять замислені дуби над тихою водою."_s},
        {u"Label51"_s, u"Оглушений ними він похилив голову."_s, u"Text52"_s, u"Оглушений ними, він похилив голову."_s},
    };
    std::vector<Answer> commas;
    for (int k = 0; k < 5; ++k) {
        const int top = 31920 + 900 * k;
        f.label(sentences[k].label, kLeft, top, 9960, 255).caption(sentences[k].caption).transparent();
        f.textBox(sentences[k].box, kLeft, top + 285, 7215, k == 3 ? 405 : 375);
        commas.push_back({sentences[k].box, sentences[k].key});
    }
    answersLabel(f, u"Label52"_s, kLeft, 36480, 8535, 1215, answersCaption(commas))
        .back(page::kButtonFace);
    f.button(u"Command5"_s, 4680, 37920, 1575, 375).caption(u"Перевірити"_s).back(kCheckBack);
    revealButton(f, u"Command6"_s, 6720, 37920, 1935, u"Правильна відповідь"_s);
    wire(d, FillIn{u"Command5"_s, std::move(commas), u"Command6"_s, u"Label52"_s});
    return d;
}

} // namespace pages::topics::dijeprukmetnuk
