// Adverb practice sheet 1: five free option sets, three items of statements to tick, ten adverbs
// written out and judged by their labels, six "нн" gaps judged once, a click-the-word text of ten
// sentences and a matching grid under a strict check.
#include <map>

#include "exercise/exercise.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

PageDesc wariant1()
{
    PageDesc d(u"Wariant1_prusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10395, 7740);
    SheetFrame s = sheetFrame(u"Варіант 1. Прислівник"_s);
    s.frame = {120, 0, 10095, 35590};
    s.scroll = {10080, 0, 375, 7215};
    s.scrollMax = 27767;
    s.bar = {0, 7200, 10455, 615};
    s.barName = u"Frame3"_s;
    s.barBanner = u"Image4"_s;
    s.barPicture = {0, 0, 10815, 615};
    s.headingAt = {3120, 480, 3015, 255};
    auto f = testSheet(d, s);
    f.image(u"Image1"_s, 0, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image2"_s, 4440, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image3"_s, 8280, 480, 1650, 1680).picture(u"inkwell_quill_110x112"_s).stretch();

    // Items 1 to 5: free option sets, four options 360 apart under the task.
    const auto item = [&](int n, const QString& name, int top, int lines, const QString& task, int key,
                          QStringList captions, int labelLeft) {
        taskLabel(f, name, 480, top, 9360, lines == 1 ? 255 : 495, task);
        const int first = top + (lines == 1 ? 360 : 600);
        optionSet(f, {n, u"Option%1"_s.arg(n), 480, {first, first + 360, first + 720, first + 1080},
                      std::move(captions), key, labelLeft},
                  Choice::Free);
    };
    item(1, u"Label2"_s, 840, 1, u"1. Вкажіть, які морфологічні ознаки має прислівник:"_s, 3,
         {u"Рід, число, відмінок;"_s, u"Час, спосіб;"_s, u"Відмінок, число;"_s, u"Незмінність."_s}, 4800);
    item(2, u"Label3"_s, 2640, 2,
         u"2. З'ясуйте, у якому рядку не від усіх прислівників можна утворити ступені порівняння:"_s, 0,
         {u"Рішуче, багато, щойно, тихо, далеко;"_s, u"Гарно, красиво, корисно, весело, завзято;"_s,
          u"Лукаво, мало, міцно, швидко, дбайливо;"_s, u"Дорого, голосно, важко, просто, зручно."_s},
         7560);
    // The rule behind the options of item 3.
    f.frame(u"Frame2"_s, 0, 5880, 10095, 15).back(0x00808080);
    item(3, u"Label4"_s, 4680, 1, u"3. У якому рядку всі словосполучення містять прислівники?"_s, 1,
         {u"За/багато днів, приносити до/дому, відпочивати по/перше вересня;"_s,
          u"Ставитись по/сусідському, дивитись по/вовчому, запитувати в/друге;"_s,
          u"Йти на/зустріч з випускниками, по/сусідському звичаю, зробити по/вашому;"_s,
          u"Підніматися на/гору Ельбрус, зібратися в/купі, йти до/дому батька. "_s},
         7560);
    item(4, u"Label5"_s, 6480, 1, u"4. У якому рядку всі прислівники пишуться через дефіс?"_s, 2,
         {u"По/перше, по/вашому, ні/куди, на/весні, на/зло;"_s,
          u"Будь/як, по/братерськи, в/голос, з давніх/давен, на/певно;"_s,
          u"По/нашому, де/не/де, віч/на/віч, часто/густо, казна/коли;"_s,
          u"З/верху, по/казахському, ні/коли, казна/де, раз/у/раз."_s},
         7560);
    item(5, u"Label6"_s, 8280, 2,
         u"5. У якому рядку в усіх прислівниках при творенні ступенів порівняння відбуваються зміни "
         u"приголосних?"_s,
         2,
         {u"Тепло, глибоко, лагідно, кисло, часто;"_s, u"Рідко, швидко, повільно, спокійно, рухливо;"_s,
          u"Важко, дорого, вузько, високо, низько;"_s, u"Різко, тихо, голосно, просто, складно."_s},
         7560);

    // Items 6 to 8: statements to tick, each showing its own verdict.
    taskLabel(f, u"Label7"_s, 2400, 10440, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    taskLabel(f, u"Label8"_s, 480, 10800, 9360, 255, u"6. Укажіть правильне твердження:"_s);
    checkBoxes(f, {6, 1, 480, 7800, 8400,
                   {{u"Прислівник може виступати додатком;"_s, 11160, false},
                    {u"Прислівник у деяких формах може мати закінчення;"_s, 11505, false},
                    {u"Усі прислівники мають ступені порівняння;"_s, 11850, false},
                    {u"Прислівник - незмінювана частина мови;"_s, 12195, true},
                    {u"Прислівник може утворюватися від іменників, прикметників, числівників, займенників, "
                     u"дієслів, прислівників."_s,
                     12540, true, 495}}});
    // Item 7: the fourth and fifth statements are Check10 and Check9.
    taskLabel(f, u"Label9"_s, 480, 13080, 9360, 255, u"7. Укажіть рядки, де в усіх словосполученнях є прислівник:"_s);
    {
        const struct { QString box, caption; bool right; } rows[] = {
            {u"Check6"_s, u"Ставитися по-доброму, дивитися по-вовчому, вивчити напам'ять, висить угорі;"_s, true},
            {u"Check7"_s, u"зібратись укупі, зробити по-своєму, виконати утрьох, йти додому;"_s, true},
            {u"Check8"_s, u"забагато узяв, у купі піску, скаржитись на пам'ять, за багато днів;"_s, false},
            {u"Check10"_s, u"йти назустріч, співати по-українськи, болить усередині, звернутися вдруге;"_s, true},
            {u"Check9"_s, u"зробити по-новому, по новому будинку, зійти на гору, до дому батька;"_s, false},
            {u"Check11"_s, u"відпочиваєм вдень, в день свята, у трьох друзів, по доброму обличчю."_s, false},
        };
        CheckBoxes item;
        for (int k = 0; k < 6; ++k) {
            const int top = 13440 + 360 * k;
            f.checkBox(rows[k].box, 480, top, 7800, 255).caption(rows[k].caption).back(kSheetBack);
            const QString label = verdictName(rows[k].right, 7, k + 1);
            verdictLabel(f, label, 8400, top, rows[k].right ? Verdict::Right : Verdict::Wrong);
            item.boxes.push_back({rows[k].box, label});
        }
        wire(d, std::move(item));
    }
    taskLabel(f, u"Label10"_s, 480, 15720, 9360, 255,
              u"8. Укажіть рядки, де прислівники виражають одну й ту ж ознаку:"_s);
    {
        std::vector<Statement> rows = {
            {u"Розмова віч-на-віч, вихід навпроти, дорога навпростець, швидко добратися;"_s, 0, false},
            {u"прийти вдосвіта, бігти навперейми, зробив талановито, сиділа поруч;"_s, 0, false},
            {u"дуже просто, мало зрозумілий, давно знайомий, зробив добре;"_s, 0, true},
            {u"дорога ліворуч, ліс восени, читання мовчки, біг підтюпцем;"_s, 0, true},
            {u"нещодавно придбаний, часто використовуваний, злетів високо, читання вголос;"_s, 0, false},
            {u"надзвичайно корисний, зовсім холодний, недостатньо теплий, злегка синюватий."_s, 0, true}};
        for (int k = 0; k < 6; ++k)
            rows[std::size_t(k)].top = 16080 + 360 * k;
        checkBoxes(f, {8, 12, 480, 7800, 8400, std::move(rows)});
    }

    // Item 9: ten adverbs written solid, with hyphens or apart, each judged by its own labels.
    taskLabel(f, u"Label11"_s, 480, 18480, 9360, 255, u"9. Напишіть правильно прислівники"_s);
    {
        const struct { QString prompt, caption, box, key, right, wrong; } rows[] = {
            {u"Label12"_s, u"ген/ген"_s, u"Text1"_s, u"ген-ген"_s, u"p91"_s, u"n92"_s},
            {u"Label25"_s, u"день/у/день"_s, u"Text4"_s, u"день у день"_s, u"p95"_s, u"n95"_s},
            {u"Label15"_s, u"ледве/ледве"_s, u"Text2"_s, u"ледве-ледве"_s, u"p93"_s, u"n93"_s},
            {u"Label19"_s, u"по/латині"_s, u"Text5"_s, u"по-латині"_s, u"p96"_s, u"n96"_s},
            {u"Label14"_s, u"у/голос"_s, u"Text3"_s, u"уголос"_s, u"p94"_s, u"n94"_s},
            {u"Label18"_s, u"будь/що/будь"_s, u"Text6"_s, u"будь-що-будь"_s, u"p97"_s, u"n97"_s},
            {u"Label17"_s, u"вранці/рано"_s, u"Text7"_s, u"вранці-рано"_s, u"p98"_s, u"n98"_s},
            {u"Label16"_s, u"де/не/де"_s, u"Text8"_s, u"де-не-де"_s, u"p99"_s, u"n99"_s},
            {u"Label30"_s, u"всього/на/всього"_s, u"Text9"_s, u"всього-на-всього"_s, u"p910"_s, u"n910"_s},
            {u"Label23"_s, u"с/тиха"_s, u"Text10"_s, u"стиха"_s, u"p911"_s, u"n911"_s},
        };
        std::map<QString, LabelledBox> boxes;
        for (int k = 0; k < 10; ++k) {
            const int top = 18840 + 480 * (k / 2), left = k % 2 == 0 ? 480 : 5280;
            f.label(rows[k].prompt, left, top, 1695, 255).caption(rows[k].caption).transparent();
            answerBox(f, rows[k].box, left + 1800, top - 15, rows[k].box == u"Text9"_s ? 1455 : 1215);
            verdictLabel(f, rows[k].right, left + 3360, top, Verdict::Right);
            verdictLabel(f, rows[k].wrong, left + 3360, top, Verdict::Wrong);
            boxes[rows[k].box] = {rows[k].box, rows[k].key, rows[k].right, rows[k].wrong};
        }
        checkButton(f, u"Command6"_s, 7080, 21120, 1095);
        LabelledFillIn check{CountTrigger::Button, u"Command6"_s, {}};
        for (int n : {10, 8, 6, 5, 4, 9, 7, 3, 2, 1})
            check.answers.push_back(boxes[u"Text%1"_s.arg(n)]);
        wire(d, std::move(check));
    }

    // Item 10: "н" or "нн" in six adverbs, a box over each gap; the first press is final.
    taskLabel(f, u"Label22"_s, 480, 21240, 9360, 255, u"10. Написати -н- чи -нн-   у прислівниках"_s);
    {
        const struct { QString label, caption, box; } rows[] = {
            {u"Label21"_s, u"Зра           я"_s, u"Text11"_s},
            {u"Label20"_s, u"стара            о"_s, u"Text13"_s},
            {u"Label27"_s, u"Безви        о                            "_s, u"Text12"_s},
            {u"Label13"_s, u"попідти           ю"_s, u"Text14"_s},
            {u"Label29"_s, u"попідвіко        ю"_s, u"Text15"_s},
            {u"Label31"_s, u"сумлі           о"_s, u"Text16"_s},
        };
        std::map<QString, LabelledBox> boxes;
        for (int k = 0; k < 6; ++k) {
            const int top = 21720 + 480 * (k / 2), left = k % 2 == 0 ? 480 : 5280;
            auto word = taskLabel(f, rows[k].label, left, top, 2175, 255, rows[k].caption);
            const QString& caption = rows[k].caption;
            const int gap = captionTwips(word, int(caption.indexOf(u' ')));
            answerBox(f, rows[k].box, left + gap, top - 15, k % 2 == 0 ? 375 : 495).fore(kBlue);
            const QString n = rows[k].box.mid(5);  // "Text11" -> "11"
            const QString right = u"p10"_s + n.right(1), wrong = u"n10"_s + n.right(1);
            verdictLabel(f, right, left + 2280, top, Verdict::Right);
            verdictLabel(f, wrong, left + 2280, top, Verdict::Wrong);
            boxes[rows[k].box] = {rows[k].box, u"нн"_s, right, wrong};
        }
        checkButton(f, u"Command4"_s, 480, 23160, 1815);
        LabelledFillIn check{CountTrigger::LockingButton, u"Command4"_s, {}};
        for (int n : {14, 13, 16, 11, 12, 15})
            check.answers.push_back(boxes[u"Text%1"_s.arg(n)]);
        wire(d, std::move(check));
    }

    // Item 11: the adverbs of ten sentences found by a click.
    taskLabel(f, u"Label26"_s, 480, 23880, 9360, 255, u"11. Відшукайте прислівники в реченнях."_s);
    {
        // Each word label starts where its anchor stands in the sentence: the word itself, the part
        // of it the caption keeps, or the run of blanks left for it (one blank in).
        struct Sentence {
            QString text, caption, word, wordCaption, anchor;
            bool covers = true;
            int span = 0;  // the characters of the sentence the word label must hide, where more than its own
        };
        const QString gap = u"  "_s;
        const std::vector<std::vector<Sentence>> lines = {
            {{u"Label33"_s, u"Без ворогів можна                        в світі прожити."_s, u"Label36"_s,
              u"як-небудь"_s, gap},
             {u"Label24"_s, u"                     по верхів'ях дерев пролітав вітер."_s, u"Label28"_s,
              u"Вряди-годи"_s, gap}},
            {{u"Label42"_s, u"Почуття відчуженості                     поділося."_s, u"Label43"_s, u"хтозна-де"_s, gap},
             {u"Label37"_s, u"Пасажири                               загомоніли."_s, u"Label41"_s,
              u"незадоволено"_s, gap, false}},
            {{u"Label44"_s, u"В білім цвіту   непорушно  стоять дерева."_s, u"Label45"_s, u" непорушно"_s,
              u" непорушно"_s},
             {u"Label46"_s, u"На море    непомітн  впали сутінки."_s, u"Label47"_s, u"непомітно"_s, u"непомітн"_s},
             {u"Label48"_s, u" Ягняті   нікуди  тікати. "_s, u"Label49"_s, u"нікуди"_s, u"нікуди"_s}},
            {{u"Label50"_s, u"Серед темної   ночі   попереду   несподівано піднялася  багряна   заграва. "_s,
              u"Label51"_s, u"попереду  несподівано"_s, u"попереду"_s, true, 22}},
            {{u"Label52"_s, u"Черниш   нетерпляче    поглядає   на   годинник."_s, u"Label53"_s, u"нетерпляче"_s,
              u"нетерпляче"_s},
             {u"Label54"_s, u"Сонце   нерухомо   стоїть  над   цим    зеленим    морем.   "_s, u"Label55"_s,
              u"нерухомо"_s, u"нерухомо"_s}},
        };
        WordText text{{}, {}, u"p113"_s, u"n113"_s};
        std::vector<std::pair<ControlRef, Sentence>> placed;
        for (std::size_t r = 0; r < lines.size(); ++r) {
            int left = 480;
            for (const Sentence& s : lines[r]) {
                auto t = f.label(s.text, left, 24240 + 360 * int(r), 0, 255).caption(s.caption).transparent();
                t.desc().width = captionTwips(t) + 60;
                left += t.desc().width + 120;
                placed.push_back({t, s});
                text.texts << s.text;
            }
        }
        // The word labels lie in front of the sentences.
        for (const auto& [t, s] : placed) {
            const int at = int(s.caption.indexOf(s.anchor)) + (s.anchor == gap ? 1 : 0);
            wordLabelOver(f, s.word, t, at, s.wordCaption, s.covers, s.span);
            text.words << s.word;
        }
        verdictLabel(f, u"p113"_s, 2400, 26400, Verdict::Right);
        verdictLabel(f, u"n113"_s, 2400, 26400, Verdict::Wrong);
        wire(d, std::move(text));
    }

    // Item 12: ways of forming adverbs matched with examples in a grid, judged by its button.
    taskLabel(f, u"Label56"_s, 480, 27000, 9360, 495,
              u"12. Установіть відповідність між способами творення прислівників і прикладами:"_s);
    {
        const struct { QString name, caption; int top, height; } methods[] = {
            {u"Label39"_s, u"А.  суфіксальний"_s, 27720, 255},
            {u"Label38"_s, u"Б. префіксальний"_s, 28080, 255},
            {u"p112"_s, u"В. префіксально- суфіксальний"_s, 28440, 495},
            {u"p111"_s, u"Г.  злиття основ"_s, 29040, 255},
        };
        for (const auto& m : methods)
            taskLabel(f, m.name, 480, m.top, 2160, m.height, m.caption);
        f.line(u"Line2"_s, 2760, 27720, 2760, 29640).width(3).fore(kBlue);
        const QStringList examples[] = {
            {u"n112"_s, u"1.  Утрьох, надвоє, заодно, вдруге."_s},
            {u"Label40"_s, u"2.   Тепло, давно, спокійно, надійно."_s},
            {u"Label35"_s, u"3.   Босоніж, праворуч, мимохідь, водночас."_s},
            {u"Label34"_s, u"4.   Тишком-нишком, часто-густо, ледь-ледь, чуть-чуть."_s},
            {u"Label32"_s, u"5.   Жаль, підтюпцем, повагом, зимою."_s},
            {u"n111"_s, u"6.   Здалеку, затемно, наверху, влітку."_s},
        };
        for (int k = 0; k < 6; ++k)
            taskLabel(f, examples[k][0], 2880, 27720 + 360 * k, 7080, 255, examples[k][1]);
    }
    taskLabel(f, u"Label67"_s, 480, 30120, 5055, 255, u"Правильну відповідь позначте знаком +."_s, kRed);
    GridTable grid{1200, 30480};
    grid.rowHeads = {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s};
    grid.rowHeadNames = {u"Label57"_s, u"Label61"_s, u"Label58"_s, u"Label66"_s};
    grid.colHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    grid.colHeadNames = {u"Label65"_s, u"Label64"_s, u"Label63"_s, u"Label60"_s, u"Label62"_s, u"Label59"_s};
    grid.keys = {{2}, {1}, {6}, {3}};
    grid.firstBox = 17;
    grid.check = PlusCheck::Strict;
    grid.lock = PlusLock::None;
    grid.button = u"Command5"_s;
    plusGrid(f, grid);
    checkButton(f, u"Command5"_s, 6360, 32400, 1095);
    return d;
}

} // namespace pages::topics::prusliwnuk
