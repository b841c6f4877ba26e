// The interjection practice sheet: six free option sets, statements to tick, two matching grids
// under a strict check each, five sentences to punctuate and ten interjections to write.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/wuqyk/wuqyk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::wuqyk {

namespace {

const int kLeft = 480;
const int kLabelLeft = 6600;
const int kWidth = 9375;

// A grid of the two items 8: rows the kinds, columns the examples, headings in the task type.
GridTable itemGrid(int top, const std::vector<std::vector<int>>& keys, int firstBox, const QString& button)
{
    GridTable grid = kindsGrid(kLeft, top);
    grid.headPoints = 9.75;
    grid.keys = keys;
    grid.firstBox = firstBox;
    grid.check = PlusCheck::Strict;
    grid.lock = PlusLock::None;
    grid.button = button;
    return grid;
}

} // namespace

PageDesc wariant1Wuqyk()
{
    PageDesc d(u"Wariant1_Wuqyk"_s, u"Електронний посібник. Зорелинка"_s, 10560, 7770);
    SheetFrame s;
    s.frame = {0, 0, 10215, 37015};
    s.scroll = {10200, 0, 360, 7035};
    s.scrollMax = 29767;
    s.bar = {0, 7035, 10560, 735};
    s.barBanner = u"Image2(2)"_s;
    s.buttonTop = 180;
    s.buttons = {{u"Command3"_s, u"Повернутися"_s, 1800, 1575, u"Testu_Wuqyk"_s},
                 {u"Command1"_s, u"Вигук"_s, 4320, 1575, u"Wuqyk"_s},
                 {u"Command2"_s, u"Зміст"_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Варіант 1. Вигук"_s;
    s.headingAt = {3840, 240, 2415, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);
    f.image(u"Image4(0)"_s, 8280, 360, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: free option sets.
    const auto item = [&](int n, const QString& label, int top, const QString& task, int key, QStringList captions) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        return optionTask(f, {label, top, n <= 2 ? 7575 : kWidth, 255, task}, it, Choice::Free) + 240;
    };
    int top = item(1, u"Label2"_s, 600, u"1. Укажіть рядок, у якому всі слова - вигуки:"_s, 2,
                   {u"ай, му-у-у, агов, щодо;"_s, u"ух, би, oro, так;"_s, u"ку-ку, ціп-ціп, ой, геть;"_s,
                    u"дзень, гав-гав, нехай, давай."_s});
    top = item(2, u"Label3"_s, top, u"2. Укажіть рядок, у якому всі вигуки - емоційні:"_s, 3,
               {u"м-м-му-у-у, бе-е-е, ме-е-е, гав-гав;"_s, u"добрий день, доброго ранку, добрий вечір, агов;"_s,
                u"геть, цить, гайда, брись;"_s, u"ой, ух, ах, тьху."_s});
    top = item(3, u"Label4"_s, top, u"3. За походженням вигуки поділяють на:"_s, 2,
               {u"прості та складні;"_s, u"сурядні й підрядні;"_s, u"первинні та вторинні;"_s,
                u"єднальні й розділові."_s});
    top = item(4, u"Label5"_s, top, u"4. Укажіть речення, у якому немає вигуку:"_s, 2,
               {u"Оте \"ура\" ще довго їм вчувалося."_s, u"Скажіть, будь ласка, котра година."_s,
                u"Оце так! А я думав, що ви до уроків готуєтесь."_s, u"Ой, вербо, вербо, де ти росла?"_s});
    top = item(5, u"Label6"_s, top, u"5. Укажіть рядок, у якому всі вигуки пишуть через дефіс:"_s, 1,
               {u"будь/ласка, на/добраніч, до/побачення, добри/день;"_s, u"ха/ха, ку/ку, кар/кар, тік/так;"_s,
                u"от/тобі/й/на, в/добру/путь, стук/грюк, брязь/дзінь;"_s, u"тьох/тьох, ой/Боже, гав/гав, му/у/у."_s});
    top = item(6, u"Label7"_s, top, u"6. Укажіть рядок, у якому допущено помилку в правописі вигуків:"_s, 1,
               {u"ой-ой, їй-Богу, їй-бо, цабе;"_s, u"ку-ку, овва, добридень, допобачення;"_s,
                u"ну-ну, алло, будь ласка, а-а-а;"_s, u"ляп-ляп-ляп, тарах, на добраніч, агов."_s});

    // Item 7: statements to tick.
    taskLabel(f, u"Label8"_s, kLeft, top, kWidth, 255, u"Завдання з кількома правильними відповідями"_s);
    taskLabel(f, u"Label9"_s, kLeft, top + 360, kWidth, 255, u"7. Позначте речення, у яких немає вигуків:"_s);
    top += 720;
    checkBoxes(f, {7, 1, kLeft, 6000, kLabelLeft,
                   {{u"Ой, де ж бо ти , воле, ти зоре темна?"_s, top, false},
                    {u"І доки зорі бачу я,  хай спів про щастя ллється."_s, top + 360, true},
                    {u"Ні, сили на землі нема, і сили на землі не буде, що потягти нас до ярма."_s, top + 720, true, 495},
                    {u"Взяв би я бандуру, та й заграв, що знав. "_s, top + 1320, true}}});
    top += 1920;

    // The first item 8: how interjections are formed; the lists above the grid.
    taskLabel(f, u"Label10"_s, kLeft, top, kWidth, 255, u"8. З'ясуйте спосіб творення вигуків, поданих у прикладах. "_s)
        .back(kSheetBack)
        .desc()
        .transparent = false;
    top = matchingLists(f, {kLeft, top + 360, 5160, 10080,
                            {u"1.   непохідні;"_s, u"2.   похідні від інших частин мови);"_s,
                             u"3.   похідні (звуконаслідувальні);"_s, u"4.   похідні (фразеологізми). "_s},
                            {u"А.    от тобі маєш!"_s, u"Б.    ей, ой, о;"_s, u"В.   ку-ку, му, бабах;"_s,
                             u"Г.   жах, лишенько. "_s},
                            {u"Label11"_s, u"Label12"_s, u"Label13"_s, u"Label14"_s},
                            {u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s}});
    taskLabel(f, u"Label15"_s, kLeft, top, 5055, 255, u"Правильну відповідь позначте знаком +"_s, kRed);
    plusGrid(f, itemGrid(top + 360, {{2}, {4}, {3}, {1}}, 1, u"Command5"_s));
    checkButton(f, u"Command5"_s, kLeft + 3000 + 360, top + 360 + 4 * 480 + 60, 1575);
    top += 360 + 5 * 480 + 360;

    // The second item 8: interjections by meaning; the lists under the grid.
    taskLabel(f, u"Label37"_s, kLeft, top, kWidth, 255,
              u"8. З'ясуйте, до якої групи за значенням належать вигуки, подані у прикладах."_s);
    plusGrid(f, itemGrid(top + 360, {{1}, {4}, {3}, {2}}, 17, u"Command4"_s));
    top = matchingLists(f, {kLeft, top + 360 + 5 * 480 + 240, 4560, 8160,
                            {u"1.    емоційні;"_s, u"2.    спонукальні;"_s, u"3.    формули мовного етикету;"_s,
                             u"4.    звуконаслідувальні слова. "_s},
                            {u"А.    ой, ух, ого, ай;"_s, u"Б.    кар-кар, тьох, ме-е-е;"_s, u"В.    добрий день, щасливо;"_s,
                             u"Г.    годі, геть, марш, стоп. "_s},
                            {u"Label38"_s, u"Label39"_s, u"Label40"_s, u"Label41"_s},
                            {u"Label42"_s, u"Label43"_s, u"Label44"_s, u"Label45"_s}});
    checkButton(f, u"Command4"_s, 8400, top - 480, 1575);
    top += 240;

    // Item 9: five sentences to write with their punctuation.
    taskLabel(f, u"Label46"_s, kLeft, top, kWidth, 255, u"9. Запишіть речення, поставте розділові знаки при вигуках. "_s);
    top += 360;
    const struct {
        QString sentence, key;
    } sentences[] = {
        {u"Гей ви, зорі ясні, тихий місяцю мій, де ви бачили більше кохання?"_s,
         u"Гей ви, зорі ясні, тихий місяцю мій, де ви бачили більше кохання?"_s},
        {u"Агов синички, з чого так радієте?"_s, u"Агов, синички, з чого так радієте?"_s},
        {u"Ех Миколо, здається, я знайшов те, що шукав."_s, u"Ех, Миколо, здається, я знайшов те, що шукав."_s},
        {u"Безмежне поле в сніжному завою ох дай мені обширу й волі."_s,
         u"Безмежне поле в сніжному завою, ох, дай мені обширу й волі."_s},
        {u"А я заснула Господи заснула !"_s, u"А я заснула, Господи, заснула!"_s},
    };
    std::vector<Prompt> rows;
    for (int k = 0; k < 5; ++k) {
        rows.push_back({sentences[k].sentence, kLeft, top, u"Text%1"_s.arg(33 + k), kLeft, top + 300, 9135,
                        sentences[k].key, 0, kWidth, u"Label%1"_s.arg(47 + k)});
        top += 720;
    }
    const std::vector<Answer> punctuated = promptedAnswers(f, rows);
    checkButton(f, u"Command6"_s, kLeft, top + 60, 1575);
    wire(d, FillIn{u"Command6"_s, punctuated, {}, {}});
    top += 600;

    // Item 10: ten interjections written with slashes, in two columns.
    taskLabel(f, u"Label52"_s, kLeft, top, kWidth, 255, u"10. Записати правильно вигуки."_s);
    top += 420;
    const std::vector<Answer> written =
        promptColumns(f, {kLeft, 5280, top, 1800, 2295, 38},
                      {{u"Label53"_s, u"а/а/а"_s, u"а-а-а"_s},       {u"Label54"_s, u"їй/Богу"_s, u"їй-Богу"_s},
                       {u"Label55"_s, u"бу/у/у"_s, u"бу-у-у"_s},     {u"Label56"_s, u"до/по/бачення"_s, u"до побачення"_s},
                       {u"Label57"_s, u"тю/тю/тю"_s, u"тю-тю-тю"_s}, {u"Label58"_s, u"ха/ха/ха"_s, u"ха-ха-ха"_s},
                       {u"Label26"_s, u"гай/гай"_s, u"гай-гай"_s},   {u"Label59"_s, u"ня/а/ав"_s, u"ня-а-ав"_s},
                       {u"Label60"_s, u"ко/ко/ко"_s, u"ко-ко-ко"_s}, {u"Label61"_s, u"о/го/го"_s, u"о-го-го"_s}});
    checkButton(f, u"Command7"_s, kLeft, top + 5 * 480 + 120, 1575);
    // The check takes the boxes from the last down to Text43, then Text38 to Text42.
    wire(d, FillIn{u"Command7"_s, inOrder(written, {9, 8, 7, 6, 5, 0, 1, 2, 3, 4}), {}, {}});
    return d;
}

} // namespace pages::topics::wuqyk
