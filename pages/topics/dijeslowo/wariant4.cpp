// The graded test sheet of the verb, "Контрольна робота": six option sets, two items of verdict
// check boxes, a tense grid held by its edit quota and judged by the strict grid check at the
// graded check, and a poem with three count answers judged there too.
#include <QFontMetricsF>

#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "page/fonts.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

namespace {

constexpr int kLeft = 480;
constexpr int kOptionLabels = 6840;  // left of the picture beside items 1 and 2
constexpr int kBoxLabels = 6960;

std::vector<int> steps(int first, int step, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(first + step * i);
    return out;
}

void optionSets(ControlRef f)
{
    const auto set = [&f](int item, const QString& label, int top, const QString& task, QStringList captions, int key) {
        exercise::taskLabel(f, label, kLeft, top, 7815, 495, task);
        exercise::OptionItem it{item, u"Option"_s + QString::number(item), kLeft, steps(top + 540, 330, 4),
                                std::move(captions), key, kOptionLabels};
        it.naming = exercise::Naming::Long;
        exercise::optionSet(f, it, exercise::Choice::LockOut, 2);
    };
    set(1, u"Label2"_s, 600,
        u"1. Укажіть речення, в якому не допущено помилок в написанні дієслів майбутнього часу:"_s,
        {u"Незабаром у лісі гулятеме віхола;"_s, u"Сердитий холодний вітер гратеметься зі снігом;"_s,
         u"Важко стогнатеме ліс;"_s, u"З тріском ламатимуться сухі гілки."_s},
        3);
    set(2, u"Label3"_s, 2520, u"2. Укажіть рядок, у якому допущено помилки при творенні 1-ї особи однини дієслів:"_s,
        {u"пишу, шлю, ношу, прошу;"_s, u"творю, корю, б'ю, в'ю;"_s, u"кажу, сижу, хожу, вожу;"_s,
         u"тру, упру, деру, жеру."_s},
        2);
    set(3, u"Label4"_s, 4440, u"3. Укажіть рядок, у якому у префіксах усіх дієслів пишуть -е-:"_s,
        {u"пр...дставляти, пр...д'являти,  пр...дставити;"_s, u"пр...бавляти, пр...берегти, пр...бивати, пр...бігати;"_s,
         u"пр...дбати, пр...д'явити, пр...ставити, пр...думати;"_s,
         u"пр...бадьоритися, пр...биратися, пр...біднюватися, пр...братися."_s},
        0);
    set(4, u"Label5"_s, 6360, u"4. Укажіть рядок, у якому в усіх дієсловах у формі 1-ї особи множини пишемо -е-: "_s,
        {u"каламут...мо, пиш...мо, ход...мо, каж...мо;"_s, u"тягн...мо, прагн...мо, хоч...мо, роб...мо;"_s,
         u"крич...мо, мел...мо, біж...мо, кип...мо;"_s, u"ріж...мо, стогн...мо, нес...мо, клич...мо."_s},
        3);
    set(5, u"Label6"_s, 8280, u"5. Укажіть загадку, в якій допущено помилку в правописі дієслів з часткою не:"_s,
        {u"У вогні не горить, у воді не тоне;"_s, u"Крил не має, а навколо Землі літає;"_s,
         u"Водою йде - не хлюпне, очеретом - не шелесне;"_s,
         u"Є шапка, але не має голови, є ноги, але не має черевика."_s},
        3);
    set(6, u"Label7"_s, 10200,
        u"6. Позначте фразеологізм, у якому не можна поставити дієслово у наказовому способі:"_s,
        {u"Не тримає каменя за пазухою;"_s, u"Не задирати носа;"_s, u"Не відриватися від землі;"_s,
         u"Немає де правди діти. "_s},
        3);
}

// Item 7's heading shows its "не" in red: a red copy of the word covers it in the heading.
void item7Heading(ControlRef f, int top)
{
    const QString before = u"7. Укажіть ряди, де всі дієслова пишуться з  "_s;
    exercise::taskLabel(f, u"Label9"_s, kLeft, top, 9135, 255, before + u"не  однаково."_s);
    const QFontMetricsF m(qtFont(exercise::boldFont()));
    const int left = kLeft + int(m.horizontalAdvance(before) * 15);
    const int width = int(m.horizontalAdvance(u"не"_s) * 15) + 30;
    auto ne = exercise::taskLabel(f, u"Label10"_s, left, top, width, 255, u"не"_s, exercise::kRed);
    ne.desc().transparent = false;
    ne.back(exercise::kSheetBack);
}

void checkBoxItems(ControlRef f)
{
    exercise::taskLabel(f, u"Label8"_s, kLeft, 12120, 6000, 255, u"Завдання з кількома правильними відповідями"_s,
                        exercise::kBlue);
    item7Heading(f, 12480);
    const auto item = [&f](int number, int firstBox, int top,
                           std::initializer_list<std::pair<QString, bool>> rows) {
        exercise::CheckItem it{number, firstBox, kLeft, kBoxLabels - kLeft - 120, kBoxLabels, {}};
        int t = top;
        for (const auto& [caption, right] : rows) {
            it.statements.push_back({caption, t, right, 285});
            t += 360;
        }
        exercise::checkBoxes(f, it, 3);
    };
    item(7, 1, 12840,
         {{u"не/дивитися, не/приглядатися, не/врахувати, не/повірити, не/примусити."_s, true},
          {u"не/зглянутися, не/притомніти, не/дорахуватися, не/вірити, не/притримувати."_s, false},
          {u"не/волити, не/покоїти, не/зчутися, не/доспати, не/добачити."_s, true},
          {u"не/хтувати, не/спішити, не/мушу, не/долюблювати, не/стямитися."_s, false},
          {u"не/задовольняти, не/навидіти, не/слухати, не/зраджувати, не/прийти."_s, false},
          {u"не/вчи, не/відшукати, не/зуміти, не/злічити, не/допомогти."_s, true}});
    exercise::taskLabel(f, u"Label13"_s, kLeft, 15480, 9135, 495,
                        u"8. Укажіть ряди, де всі дієслова мають однаковий голосний в особових закінченнях:"_s);
    item(8, 7, 16020,
         {{u"поруш...те, перевір...те, загрузн...те, притягн...те, прикле...те;"_s, false},
          {u"приши...те, поми...те, посі...те, розві...те, ризику...те;"_s, true},
          {u"прибуд...те, змел...те, підмет...те, забуд...те, викин...те;"_s, true},
          {u"почист...те, полегш...те, прилет...те, наблиз...те, розвал...те;"_s, true},
          {u"викин...те, забезпеч...те, попрос...те, покаж...те, збереж...те;"_s, false},
          {u"відкин...те, поглиб...те, визнач...те, відсун...те, встан...те."_s, false}});
}

exercise::PlusGrid tenseGrid(ControlRef f)
{
    exercise::taskLabel(f, u"Label11"_s, kLeft, 18720, 9135, 255,
                        u"9. Установити відповідність між дієсловами та їх часовою формою."_s);
    const QString tenses[][2] = {{u"Label12"_s, u"А .  Минулий. "_s},
                                 {u"Label14"_s, u"Б.  Теперішній. "_s},
                                 {u"Label15"_s, u"В.   Майбутній. "_s}};
    for (int i = 0; i < 3; ++i)
        exercise::taskLabel(f, tenses[i][0], kLeft, 19080 + 330 * i, 2295, 255, tenses[i][1]);
    const QString pairs[][2] = {{u"Label16"_s, u"1.   Сподіватимусь, буде малювати."_s},
                                {u"Label18"_s, u"2.    Відпочинеш, полечу."_s},
                                {u"Label19"_s, u"3.    Працюють, ігнорує."_s},
                                {u"Label20"_s, u"4.    Сконала, допомогли."_s},
                                {u"Label21"_s, u"5.     Відвідав, утекли."_s},
                                {u"Label22"_s, u"6.      Буду грати, лякатиму."_s}};
    for (int i = 0; i < 6; ++i)
        exercise::taskLabel(f, pairs[i][0], 3240, 19080 + 330 * i, 5055, 255, pairs[i][1]);
    f.line(u"Line1"_s, 3000, 19020, 3000, 21015).fore(exercise::kBlue).width(2);
    exercise::taskLabel(f, u"Label36"_s, kLeft, 21420, 6000, 255, u"Правильну відповідь позначте знаком +."_s,
                        exercise::kBlue);
    exercise::GridTable t{1200, 21960, 600, 480, {u"А"_s, u"Б"_s, u"В"_s},
                          {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s},
                          {u"Label23"_s, u"Label24"_s, u"Label31"_s},
                          {u"Label30"_s, u"Label27"_s, u"Label32"_s, u"Label28"_s, u"Label25"_s, u"Label26"_s},
                          {{4, 5}, {3}, {1, 2, 6}}};
    t.headFore = exercise::kRed;
    t.check = exercise::PlusCheck::Strict;
    t.lock = exercise::PlusLock::EditQuota;
    return exercise::plusGrid(f, t, 3);
}

std::vector<exercise::CountAnswer> poem(ControlRef f)
{
    exercise::taskLabel(f, u"Label37"_s, kLeft, 24600, 9135, 255, u"10. Прочитайте вірш і виконайте завдання 1 - 3.  "_s);
    f.image(u"Image3"_s, 720, 25320, 9645, 3585).picture(u"dijeslowo_poem_1"_s);
    f.image(u"Image6"_s, 5040, 25440, 9645, 3315).picture(u"dijeslowo_poem_2"_s);
    struct Question {
        QString label, caption, box, key, reward, saying, wrong;
        int top;
        int rewardHeight = 255;
    };
    const Question questions[] = {
        {u"Label38"_s,
         u"1). Скільки дієслів у вірші? Якщо ви правильно напишете, то прочитаєте мудрий вислів."_s, u"Text19"_s,
         u"23"_s, u"p101"_s,
         u"Геній - це людина, яка знає про свій винятковий талант і, незважаючи на це, працює далі."_s, u"n101"_s,
         29160, 495},
        {u"Label17"_s,
         u"2). Скільки дієслів неозначеної форми є у вірші? Якщо ви правильно напишете, то прочитаєте добру пораду."_s,
         u"Text20"_s, u"7"_s, u"p102"_s, u"Світ змінюється швидко, і змінюємо його ми, люди."_s, u"n102"_s, 30480},
        {u"Label29"_s,
         u"3). Скільки дієслів наказового способу є у вірші? Якщо ви правильно напишете, то прочитаєте вислів."_s,
         u"Text21"_s, u"6"_s, u"p103"_s, u"Той ворог найнебезпечніший, який прикидається твоїм другом."_s, u"n103"_s,
         31680},
    };
    std::vector<exercise::CountAnswer> counts;
    for (const Question& q : questions) {
        exercise::taskLabel(f, q.label, kLeft, q.top, 9135, 495, q.caption);
        exercise::answerBox(f, q.box, 960, q.top + 600, 735, 375);
        exercise::rewardLabel(f, q.reward, 1920, q.top + 600, 8415, q.rewardHeight, q.saying, exercise::kBlue);
        exercise::verdictLabel(f, q.wrong, 1920, q.top + 660, exercise::Verdict::Wrong);
        counts.push_back({q.box, q.key, q.reward, q.wrong, false, 4});
    }
    // The graded check judges question 3 first, then 2, then 1.
    return {counts.rbegin(), counts.rend()};
}

void gradedCheck(ControlRef f, std::vector<exercise::CountAnswer> counts, exercise::PlusGrid grid)
{
    exercise::ResultPanel p;
    p.button = {u"Command6"_s, {480, 35040, 1815, 495}};
    p.picture = {u"Image7"_s, {2400, 34680, 1815, 1800}};
    p.asset = u"portrait_a_145x176"_s;
    p.opening = {u"Label33"_s, {4320, 34800, 1575, 375}, u"Ви набрали"_s};
    p.scoreBox = {u"Label34"_s, {6000, 34680, 615, 495}};
    p.points = {u"Label35"_s, {6840, 34800, 375, 375}};
    p.tail = {u"Label39"_s, {7320, 34800, 2535, 375}, u"із  60  можливих."_s};
    p.gradeLabel = {u"Label40"_s, {4320, 35640, 1215, 375}, u"Оцінка"_s};
    p.gradeBox = {u"Label41"_s, {6000, 35520, 615, 495}};
    p.boxPoints = 12;
    exercise::gradedCheck(f, p, {exercise::judgeCounts(std::move(counts)), exercise::judgeGrid(std::move(grid))});
}

} // namespace

PageDesc wariant4Dijeslowo()
{
    PageDesc d(u"Wariant4_Dijeslowo"_s, u"Електронний посібник. Зорелинка "_s, 10710, 7440);
    exercise::SheetFrame s;
    s.frame = {0, 360, 11335, 37715};
    s.scroll = {10440, 0, 255, 6855};
    s.scrollMax = 30767;
    s.stripWidth = 10455;
    s.bar = {0, 6720, 10795, 735};
    s.barPicture = {0, 0, 10695, 615};
    s.buttonTop = 120;
    s.buttonHeight = 495;
    s.buttons = {{u"Command1"_s, u"Повернутися"_s, 1680, 1335, u"Testu_dijeslowo"_s},
                 {u"Command2"_s, u"Дієслово"_s, 3720, 1335, u"Dijeslowo"_s},
                 {u"Command3"_s, u"Зміст"_s, 5640, 1335, u"Smict"_s}};
    s.heading = u"Контрольна робота . Дієслово"_s;
    s.headingName = u"Label1"_s;
    s.headingFore = exercise::kBlue;
    s.headingAt = {3240, 120, 4455, 255};
    auto f = exercise::testSheet(d, s);
    f.image(u"Image2"_s, 8520, 840, 1875, 3495).picture(u"owl_books_205x401"_s).stretch();
    optionSets(f);
    checkBoxItems(f);
    exercise::PlusGrid grid = tenseGrid(f);
    std::vector<exercise::CountAnswer> counts = poem(f);
    gradedCheck(f, std::move(counts), std::move(grid));
    return d;
}

} // namespace pages::topics::dijeslowo
