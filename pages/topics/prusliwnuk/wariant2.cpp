// Adverb practice sheet 2: six option sets with lock-out, six statements to tick, a short text with
// a count of its adverbs and a grid of their kinds, twelve words to write, a click-the-word text of
// seven sentences and a count of the adverbs of a text picture.
#include "exercise/exercise.h"
#include "page/units.h"
#include <algorithm>
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

PageDesc wariant2()
{
    PageDesc d(u"Wariant2_prusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10590, 8115);
    SheetFrame s = sheetFrame(u"Варіант 2. Прислівник"_s);
    s.frame = {0, 240, 11335, 39150};
    s.scroll = {10320, 0, 270, 7575};
    s.scrollMax = 30767;
    s.bar = {0, 7440, 10575, 735};
    s.barBanner = u"Image4"_s;
    s.barPicture = {0, 0, 10815, 615};
    s.headingAt = {3720, 240, 3015, 255};
    auto f = testSheet(d, s);
    // The top strip stands a little above the window's edge, its banners inside it.
    auto strip = d.frame(u"Frame3"_s, 0, -120, 10335, 495).back(kSheetBack).caption(u"Frame3"_s);
    strip.image(u"Image3"_s, 0, 120, 6030, 330).picture(u"banner_402x22"_s);
    strip.image(u"Image1"_s, 4320, 120, 6030, 330).picture(u"banner_402x22"_s);

    // Items 1 to 6: option sets with lock-out.
    const auto item = [&](int n, int top, int lines, const QString& task, int key, QStringList captions,
                          int labelLeft = 6720) {
        taskLabel(f, u"Label%1"_s.arg(n + 1), 360, top, 9720, lines == 1 ? 255 : 495, task);
        const int first = top + (lines == 1 ? 360 : 600);
        optionSet(f, {n, u"Option%1"_s.arg(n), 360, {first, first + 360, first + 720, first + 1080},
                      std::move(captions), key, labelLeft},
                  Choice::LockOut);
    };
    item(1, 840, 1, u"1. У реченні найчастіше  прислівник виступає:"_s, 1,
         {u"означенням;"_s, u"обставиною;"_s, u"присудком;"_s, u"підметом."_s});
    item(2, 2640, 1, u"2. Укажіть рядок, у якому до складу всіх словосполучень входять прислівники:"_s, 2,
         {u"ставитись по-сусідськи, дивитись по-вовчому, зробити по вашому замовленню;"_s,
          u"по сусідському звичаю, зробити по-вашому, йти по вовчому сліду;"_s,
          u"вити по-вовчому, хай буде по-вашому, співати по-українськи;"_s,
          u"по українському звичаю, по сусідському городі, зробимо по вашому."_s},
         7320);  // the longest captions of the sheet need the room
    item(3, 4560, 1, u"3. Укажіть речення, у якому прислівник виступає присудком:"_s, 2,
         {u"Цього разу зробимо по-вашому;"_s, u"Це буде, звичайно, великою радістю для дітей;"_s,
          u"Так тихо довкола, так пусто і сумно;"_s, u"Тихо, легко і спроквола білий сніг падає."_s});
    item(4, 6360, 2,
         u"4. Укажіть рядок, у якому фразеологічні вирази є синонімами до прислівників місця:"_s, 2,
         {u"летіти стрілою, йти повагом;"_s, u"без тями, вилами по воді писано;"_s,
          u"світ за очі, в огонь і воду:"_s, u"аж земля дрижить, без зайвих слів."_s});
    item(5, 8280, 1, u"5. Укажіть рядок, у якому всі прислівники утворені від числівників:"_s, 2,
         {u"вперше, по-шосте, більше, менше;"_s, u"двічі, по-третє, навпіл, багато;"_s,
          u"удвох, вдруге, по-перше, надвоє;"_s, u"у стократ, наполовину, мало, по троє."_s});
    item(6, 10080, 1, u"6. Лексичне значення прислівника зумовлене:"_s, 1,
         {u"граматичним значенням тих частин мови, від яких він утворений;"_s,
          u"лексичним значенням тих частин мови, від яких він утворений;"_s, u"морфологічною будовою слова;"_s,
          u"ознакою дії, стану, якості."_s});

    // Item 7: six rows to tick, the slashes part of the statements.
    taskLabel(f, u"Label8"_s, 360, 12000, 9720, 255, u"7. Укажіть ряди, де всі прислівники пишуться через дефіс:"_s);
    {
        const std::pair<QString, bool> rows[] = {
            {u"десь/інде, по/українськи, повік/віків, рано/вранці, врешті/решт;"_s, true},
            {u"на/гора, віч/на/віч, не/сьогодні/завтра, тихо/тихо, тишком/нишком;"_s, true},
            {u"по/латині, будь/що/будь, без/кінця/краю, з діда/прадіда; видимо/невидимо;"_s, true},
            {u"геть/чисто, все/одно, з усіх/усюд, один/в/один, раз/у/раз;"_s, false},
            {u"де/інде, більш/менш, вранці/рано, само/собою, тим/часом;"_s, false},
            {u"по/одинці, по/нашому, по/сусідськи, по/підтинню, по/шепки."_s, false},
        };
        CheckItem it{7, 1, 360, 6240, 6720, {}};
        for (int k = 0; k < 6; ++k)
            it.statements.push_back({rows[k].first, 12360 + 360 * k, rows[k].second});
        checkBoxes(f, it);
    }

    // Item 8: a text of seven sentences, how many adverbs it holds and what kind each is.
    taskLabel(f, u"Label9"_s, 360, 14640, 9720, 255, u"8. Прочитайте текст і позначте відповіді на запитання."_s);
    taskLabel(f, u"Label11"_s, 4200, 15000, 1455, 255, u"Текст 1"_s);
    taskLabel(f, u"Label10"_s, 480, 15240, 8895, 1215,
              u"1. Сьогодні сонце прокинулося пізніше. 2. Склало свої золотисті крила і поважно повисло над лісом. "
              u"3. Поглянуло згори. 4. Довкола стало спокійніше і тихіше. 5. Та враз ліс зазолотився, засяяв. "
              u"6. Спросоння дерева зашуміли, загомоніли, застогнали. 7. Вони навперебій кликали літо із синьої "
              u"далини. "_s,
              kBlue)
        .font(boldFont().name, 9.75, Bold | Italic);
    taskLabel(f, u"Label12"_s, 360, 16320, 9720, 495,
              u"Скільки у тексті прислівників? Якщо ви правильно дасте відповідь на запитання, то прочитаєте мудрий "
              u"вислів."_s);
    taskLabel(f, u"Label13"_s, 360, 16980, 2595, 255, u"У тексті прислівників є: "_s);
    answerBox(f, u"Text1"_s, 2970, 16920, 615, 375);
    // The saying's author is not named.
    rewardLabel(f, u"p81"_s, 3600, 16980, 3375, 495, u"Те, що я роблю, я розумію."_s, kBlue);
    verdictLabel(f, u"n81"_s, 3600, 16980, Verdict::Wrong);
    checkButton(f, u"Command6"_s, 8160, 16920, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command6"_s, {{u"Text1"_s, u"10"_s, u"p81"_s, u"n81"_s}}});

    taskLabel(f, u"Label16"_s, 360, 17640, 9720, 495,
              u"Установіть відповідність між розрядами прислівників і номерами речень з попереднього тексту, у яких є "
              u"такі прислівники:"_s);
    f.label(u"Label18"_s, 8040, 18360, 2040, 255).caption(u" Відповідь позначте  + "_s).back(0x00C0FFC0);
    const std::pair<QString, QString> letters[] = {{u"Label25"_s, u"А "_s}, {u"Label26"_s, u"Б"_s},
                                                   {u"Label27"_s, u"В"_s},  {u"Label28"_s, u"Г"_s},
                                                   {u"Label29"_s, u"Д"_s}};
    const std::pair<QString, QString> kinds[] = {{u"Label20"_s, u"  способу дії;"_s}, {u"Label21"_s, u"   місця дії;"_s},
                                                 {u"Label22"_s, u"  часу ді;"_s},      {u"Label23"_s, u"   причини дії;"_s},
                                                 {u"Label24"_s, u"  мети дії."_s}};
    for (int k = 0; k < 5; ++k) {
        const int top = 18360 + 360 * k;
        taskLabel(f, letters[k].first, 360, top, 255, 255, letters[k].second, kRed);
        f.label(kinds[k].first, 600, top, 1575, 255).caption(kinds[k].second).transparent();
    }
    GridTable grid{2280, 18240, 720, 480};
    grid.headAcross = 480;
    grid.rowHeads = {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s, u"Д"_s};
    grid.rowHeadNames = {u"Label30"_s, u"Label31"_s, u"Label32"_s, u"Label33"_s, u"Label17"_s};
    grid.colHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    grid.colHeadNames = {u"Label14"_s, u"Label15"_s, u"Label19"_s, u"Label34"_s, u"Label35"_s, u"Label36"_s,
                         u"Label37"_s};
    grid.headFore = kRed;
    grid.headPoints = 9.75;
    grid.headWidth = 255;
    grid.boxWidth = 495;
    grid.keys = {{2, 4, 5, 7}, {3, 4}, {1}, {6}, {}};
    // The boxes are numbered down the columns, a sentence at a time.
    for (int r = 0; r < 5; ++r) {
        QStringList row;
        for (int c = 0; c < 7; ++c)
            row << u"Text%1"_s.arg(2 + 5 * c + r);
        grid.boxNames.push_back(row);
    }
    grid.check = PlusCheck::MarkedOnly;
    grid.lock = PlusLock::None;
    grid.button = u"Command5"_s;
    plusGrid(f, grid);
    checkButton(f, u"Command5"_s, 8400, 20760, 1455);
    // The colour legend under the grid.
    f.textBox(u"Text37"_s, 2280, 21240, 615, 285).back(page::kWrong).fore(page::kWrong);
    f.label(u"Label38"_s, 3000, 21255, 1455, 255).caption(captionOf(Verdict::Wrong)).back(kSheetBack);
    f.textBox(u"Text38"_s, 4800, 21240, 615, 285).back(page::kRight);
    f.label(u"Label39"_s, 5520, 21255, 1455, 255).caption(captionOf(Verdict::Right)).back(kSheetBack);

    // Item 9: twelve words written solid, with a hyphen or apart; the first also with a capital.
    taskLabel(f, u"Label41"_s, 360, 21840, 9720, 255, u"9. Написати правильно слова. "_s);
    {
        const std::pair<QString, QString> rows[] = {
            {u"По/третє"_s, u"по-третє"_s},
            {u"по/третє січня"_s, u"по третє січня"_s},
            {u"по/українському"_s, u"по-українському"_s},
            {u"по/українському полю"_s, u"по українському полю"_s},
            {u"по/батьківському"_s, u"по-батьківському"_s},
            {u"по/батьківському подвір'ю"_s, u"по батьківському подвір'ю"_s},
            {u"по/зимовому"_s, u"по-зимовому"_s},
            {u"по/зимовому шляху"_s, u"по зимовому шляху"_s},
            {u"в/останнє"_s, u"востаннє"_s},
            {u"в/останнє вікно"_s, u"в останнє вікно"_s},
            {u"на/дворі ріс бур'ян"_s, u"на дворі ріс бур'ян"_s},
            {u"на/дворі сутеніло"_s, u"надворі сутеніло"_s},
        };
        FillIn check{u"Command4"_s, {}};
        for (int k = 0; k < 12; ++k) {
            const int top = 22200 + 600 * k;
            const bool phrase = rows[k].first.contains(u' ');
            auto prompt = taskLabel(f, u"Label%1"_s.arg(42 + k), 480, top, 0, 255, rows[k].first);
            const int width = captionTwips(prompt) + 60;
            prompt.desc().width = width;
            const QString box = u"Text%1"_s.arg(39 + k);
            answerBox(f, box, phrase ? 3720 : std::max(2040, 480 + width + 120), top - 15, phrase ? 3495 : 1575);
            // The prompt of the first word begins with a capital, so its key is taken in either case.
            check.answers.push_back({box, rows[k].second, 0, k == 0 ? eitherCase : exact});
        }
        checkButton(f, u"Command4"_s, 7440, 28680, 1455).font(boldFont().name, 9.75, Bold);
        wire(d, std::move(check));
    }

    // Item 10: the adverb of each of seven sentences found by a click.
    taskLabel(f, u"Label54"_s, 360, 29520, 9720, 255, u"10. Позначте прислівники у реченнях. "_s);
    {
        const struct { QString text, caption, word, wordCaption; int left, top; } rows[] = {
            {u"Label55"_s, u"Без  ворогів  можна    як-небудь   в  світі   прожити. "_s, u"Label56"_s, u"як-небудь"_s,
             480, 29880},
            {u"Label57"_s, u"Де-не-де   у  вікнах  світло  янтаріє."_s, u"Label58"_s, u"Де-не-де"_s, 5520, 29880},
            {u"Label59"_s,
             u"З  давніх-давен   у  всіх  війнах   парламентарі  користувалися   правом недоторканості."_s,
             u"Label60"_s, u"давніх-давен"_s, 480, 30240},
            {u"Label61"_s, u"Тяжко-важко    в  світі  жити  сироті  без   роду."_s, u"Label62"_s, u"Тяжко-важко"_s,
             480, 30600},
            {u"Label63"_s, u"Тимко  йшов  хтозна-куди ."_s, u"Label64"_s, u"хтозна-куди"_s, 5520, 30600},
            {u"Label65"_s, u"І  найвища,  по-моєму ,  краса -  краса  вірності. "_s, u"Label66"_s, u"по-моєму"_s, 480,
             30960},
            {u"Label67"_s, u"Сонце осіннє   по-літньому  блиска."_s, u"Label68"_s, u"по-літньому "_s, 5520, 30960},
        };
        WordText text{{}, {}, u"p101"_s, u"n101"_s};
        std::vector<ControlRef> sentences;
        for (const auto& r : rows) {
            auto t = taskLabel(f, r.text, r.left, r.top, 0, 255, r.caption);
            t.desc().width = captionTwips(t) + 60;
            sentences.push_back(t);
            text.texts << r.text;
        }
        // The seventh sentence is opaque in the frame's colour.
        d.at(u"Label67"_s).back(kSheetBack).desc().transparent = false;
        for (std::size_t k = 0; k < sentences.size(); ++k) {
            const QString& c = rows[k].caption;
            wordLabelOver(f, rows[k].word, sentences[k], int(c.indexOf(rows[k].wordCaption.trimmed())),
                          rows[k].wordCaption, true);
            text.words << rows[k].word;
        }
        taskLabel(f, u"p101"_s, 1800, 31440, 1455, 255, u" правильно"_s, kBlue).hidden();
        verdictLabel(f, u"n101"_s, 1800, 31440, Verdict::Wrong);
        wire(d, std::move(text));
    }

    // Item 11: how many adverbs a text picture holds.
    taskLabel(f, u"Label69"_s, 360, 32040, 9720, 495,
              u"11. Скільки прислівників вжито у тексті? Якщо ви правильно напишете, то прочитаєте мудрий вислів."_s);
    f.image(u"Image2"_s, 480, 32760, 8625, 3840).picture(u"adverb_autumn_morning"_s).stretch();
    f.textBox(u"Text51"_s, 1440, 36840, 615, 375).font(boldFont().name, 12, Bold);
    rewardLabel(f, u"p111"_s, 2280, 36960, 6375, 255, u"Поразка - це наука. Ніяка перемога так не вчить."_s, kBlue);
    verdictLabel(f, u"n111"_s, 2280, 36960, Verdict::Wrong);
    checkButton(f, u"Command7"_s, 3240, 37440, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command7"_s, {{u"Text51"_s, u"7"_s, u"p111"_s, u"n111"_s}}});
    return d;
}

} // namespace pages::topics::prusliwnuk
