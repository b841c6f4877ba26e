// The adverb graded test: six option sets, three items of statements to tick, ten adverbs to
// write, a matching table answered by digits and a count of adverbs, judged by the graded check
// "Перевірка".
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

namespace {

constexpr std::uint32_t kDarkBlue = 0x00C00000;

page::ControlRef bigLabel(ControlRef f, const QString& name, int left, int top, int width, const QString& caption,
                          std::uint32_t fore)
{
    return f.label(name, left, top, width, 300).caption(caption).fore(fore).font(boldFont().name, 12, Bold).transparent();
}

} // namespace

PageDesc wariant4()
{
    PageDesc d(u"Wariant4_prusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10380, 7305);
    d.background(0x00FFFFFF);
    SheetFrame s = sheetFrame(u"Контрольна робота.    Прислівник"_s);
    s.frame = {-120, 0, 10215, 39500};
    s.scroll = {10005, 0, 375, 6735};
    s.scrollMax = 31767;
    s.bar = {0, 6720, 10455, 615};
    s.headingAt = {3000, 480, 4575, 255};
    auto f = testSheet(d, s);
    f.image(u"Image2(1)"_s, 0, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image2(2)"_s, 4440, 0, 6030, 330).picture(u"banner_402x22"_s);

    // Items 1 to 6: option sets with lock-out, 1 point each.
    const auto item = [&](int n, const QString& task, int key, QStringList captions) {
        const int top = 960 + 2040 * (n - 1);
        taskLabel(f, u"Label%1"_s.arg(n + 1), 480, top, 9360, 495, task);
        OptionItem it;
        it.item = n;
        it.array = u"Option%1"_s.arg(n);
        it.left = 480;
        it.tops = {top + 600, top + 930, top + 1260, top + 1590};
        it.captions = std::move(captions);
        it.key = key;
        it.labelLeft = 7200;
        optionSet(f, it, Choice::LockOut, 1);
    };
    item(1,
         u"1. Укажіть рядок, у якому до складу усіх словосполучень входять прислівники зі значенням ознаки "
         u"дії:"_s,
         2,
         {u"читати швидко, тікати з переляку, ліс навесні;"_s,
          u"прийти засвітла, боротися споконвіку, надто  швидко;"_s,
          u"бігти підтюпцем, зробити сяк-так, збільшити вдвічі;"_s,
          u"поводитись по-доброму, піти в друге село, зростали вкупі."_s});
    item(2,
         u"2. Укажіть рядок, у якому до складу усіх словосполучень входять прислівники зі значенням ознаки "
         u"стану людини і природи:"_s,
         1,
         {u"стало спекотно, було весело, поїхав далеко;"_s, u"вночі ясно, вдень темно, мені самотньо;"_s,
          u"спокійно спав, радісно усміхався, дивився сумно;"_s, u"мені сумно, на душі радісно, було спокійно."_s});
    item(3, u"3. Укажіть рядок, у якому всі прислівники утворено однаковим способом словотворення:"_s, 2,
         {u"попідвіконню, безмежно, воднораз, враз;"_s, u"обіруч, мимохідь, навіки, миттю;"_s,
          u"по-німецьки, по-українському, по-моєму, помалу;"_s, u"по-третє, утрьох, позаторік, вмить."_s});
    item(4, u"4. Укажіть рядок, у якому фразеологічні вирази є синонімами до прислівників часу:"_s, 1,
         {u"взяти себе в руки, падав каменем;"_s, u"без року тиждень, як рак свисне;"_s,
          u"бігти підтюпцем, в один голос;"_s, u"білими нитками шито, вовком дивиться."_s});
    item(5, u"5. Укажіть речення, в якому прислівник виконує роль присудка:"_s, 3,
         {u"У садочку чутно хлюпала вода;"_s, u"Він говорить ледь чутно;"_s, u"Зима ледве чутно підійшла;"_s,
          u"Надворі було холодно."_s});
    item(6, u"6. Укажіть рядок, у якому неправильно дібрано прислівники-синоніми:"_s, 1,
         {u"дзвінко, лунко, гучно, голосно;"_s, u"героїчно, доблесно, звитяжно, роздратовано;"_s,
          u"близько, неподалік, поблизу, недалеко;"_s, u"разом, спільно, гуртом, укупі;"_s});

    // The "неправильно" of item 6's first option is drawn in blue like the "правильно" labels.
    d.at(u"n61"_s).fore(kBlue);

    // Items 7 to 9: statements to tick, 2 points each, scored on a box's first click only.
    taskLabel(f, u"Label8"_s, 2400, 13320, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    const auto statements = [&](int n, const QString& task, int top, int firstBox,
                                std::vector<std::pair<QString, bool>> rows) {
        taskLabel(f, u"Label%1"_s.arg(n + 2), 480, top, 9360, 255, task);
        CheckItem it;
        it.item = n;
        it.firstBox = firstBox;
        it.left = 480;
        it.width = 6600;
        it.labelLeft = 7200;
        it.scoring = BoxScoring::FirstClickOnly;
        for (std::size_t k = 0; k < rows.size(); ++k)
            it.statements.push_back({rows[k].first, top + 360 + 330 * int(k), rows[k].second});
        checkBoxes(f, it, 2);
    };
    statements(7, u"7. Укажіть рядки,  в яких прислівники належать до одного і того ж розряду:"_s, 13680, 1,
               {{u"глибоко, гарно, спокійно, розумно, умисне;"_s, false},
                {u"добре, погано, пішки, бігом, навперейми;"_s, true},
                {u"навмисне, напоказ, наперекір, назло;"_s, true},
                {u"далеко, угору, звідти, здалеку, праворуч;"_s, true},
                {u"учора, торік, зранку, завжди, спересердя;"_s, false},
                {u"згарячу, спросоння, знічев'я, мимохіть, забагато."_s, false}});
    statements(8, u"8. Укажіть рядки, де всі прислівники мають ступені порівняння:"_s, 16200, 7,
               {{u"голосно, близько, рішуче, корисно, тепло;"_s, true},
                {u"свіжо, холодно, добре, мудро, надзвичайно;"_s, false},
                {u"мляво, яскраво, погано, препогано, м'якенько;"_s, false},
                {u"просто, зручно, дорого, весело, спокійно;"_s, true},
                {u"повільно, важко, кисло, тривало, коротко;"_s, true},
                {u"чудово, солодко, зненацька, дощенту, достатньо."_s, false}});
    statements(9, u"9. Укажіть рядки з правильно утвореними ступенями порівняння:"_s, 18720, 13,
               {{u"тепліше, найтепліше, щонайтепліше, значно тепліше;"_s, true},
                {u"ще краще, якнайкраще, найкраще, краще;"_s, true},
                {u"швидше, трохи швидше, якнайшвидше, надзвичайно швидко;"_s, false},
                {u"дуже веселий, веселіший, найвеселіший, трохи веселіший;"_s, false},
                {u"дійсно розумний, розумніший, куди розумніший, найрозумніший;"_s, false},
                {u"складніше, куди складніше, найскладніше, щонайскладніше."_s, true}});

    // Item 10: adverbs written solid, with hyphens or apart; judged by the graded check.
    taskLabel(f, u"Label12"_s, 480, 21240, 9360, 255, u"10. Напишіть правильно прислівники"_s);
    const struct { QString prompt, caption; int box; QString key; int points; } prompts[] = {
        {u"Label13"_s, u"давним/давно"_s, 1, u"давним-давно"_s, 2},
        {u"Label15"_s, u"з/ліва"_s, 2, u"зліва"_s, 2},
        {u"Label19"_s, u"зроду/віку"_s, 3, u"зроду-віку"_s, 2},
        {u"Label18"_s, u"тишком/нишком"_s, 4, u"тишком-нишком"_s, 2},
        {u"Label17"_s, u"віч/на/віч"_s, 5, u"віч-на-віч"_s, 3},
        {u"Label16"_s, u"з/давніх/давен"_s, 6, u"з давніх-давен"_s, 3},
        {u"Label27"_s, u"більш/менш"_s, 7, u"більш-менш"_s, 2},
        {u"Label22"_s, u"пліч/о/пліч"_s, 8, u"пліч-о-пліч"_s, 3},
        {u"Label21"_s, u"всього/на/всього"_s, 9, u"всього-на-всього"_s, 3},
        {u"Label20"_s, u"с/першу"_s, 10, u"спершу"_s, 2},
    };
    std::vector<LabelledBox> adverbs(10);
    for (int k = 0; k < 10; ++k) {
        const int top = 21660 + 480 * (k / 2), left = k % 2 == 0 ? 180 : 5100;
        const int n = prompts[k].box;
        taskLabel(f, prompts[k].prompt, left, top, 1695, 255, prompts[k].caption);
        answerBox(f, u"Text%1"_s.arg(n), left + 1740, top - 15, 1755);
        verdictLabel(f, u"p10%1"_s.arg(n), left + 3555, top, Verdict::Right);
        verdictLabel(f, u"n10%1"_s.arg(n), left + 3555, top, Verdict::Wrong);
        adverbs[n - 1] = {u"Text%1"_s.arg(n), prompts[k].key, u"p10%1"_s.arg(n), u"n10%1"_s.arg(n), false,
                          prompts[k].points};
    }
    // The graded check judges them right column upwards, then left column upwards.
    std::vector<LabelledBox> inOrder;
    for (int n : {10, 8, 6, 4, 2, 9, 7, 5, 3, 1})
        inOrder.push_back(adverbs[n - 1]);

    // Item 11: the adverbs of four rows matched with their meanings by digits, each box judged as
    // it is typed.
    taskLabel(f, u"Label14"_s, 480, 24240, 9360, 495,
              u"11. Установіть відповідність між рядами прислівників і розрядами за значенням:"_s);
    {
        constexpr int top = 24840, row = 420;
        const int cols[] = {480, 960, 5760, 6240, 8640};
        int line = 1;
        for (int k = 0; k <= 5; ++k, ++line)
            f.line(u"Line%1"_s.arg(line), cols[0], top + row * k, cols[4], top + row * k);
        for (int x : cols)
            f.line(u"Line%1"_s.arg(line++), x, top, x, top + row * 5);
        const struct { QString letterName, letter, adverbsName, adverbs, numberName, number, categoryName, category; }
            rows[] = {
                {u"Label23"_s, u"А"_s, u"Label24"_s, u"Мало, надвоє, зовсім, цілком"_s, u"Label25"_s, u"1"_s,
                 u"Label26"_s, u"Способу дії"_s},
                {u"Label28"_s, u"Б"_s, u"Label29"_s, u"Учора, завтра, коли-не-коли, довіку"_s, u"Label30"_s, u"2"_s,
                 u"Label31"_s, u"Міри і ступеня"_s},
                {u"Label32"_s, u"В"_s, u"Label33"_s, u"Навмисне, наперекір, напоказ, назло"_s, u"Label34"_s,
                 u"3"_s, u"Label35"_s, u"Часу"_s},
                {u"Label36"_s, u"Г"_s, u"Label37"_s, u"Згарячу, зопалу, спересердя, спросоння"_s, u"Label38"_s,
                 u"4"_s, u"Label39"_s, u"Причини"_s},
                {QString(), QString(), QString(), QString(), u"Label40"_s, u"5"_s, u"Label41"_s, u"Мети "_s},
            };
        for (int k = 0; k < 5; ++k) {
            const int t = top + row * k + 60;
            if (!rows[k].letterName.isEmpty()) {
                bigLabel(f, rows[k].letterName, cols[0] + 120, t, 300, rows[k].letter, kDarkBlue);
                taskLabel(f, rows[k].adverbsName, cols[1] + 120, t + 30, 4680, 255, rows[k].adverbs);
            }
            bigLabel(f, rows[k].numberName, cols[2] + 120, t, 300, rows[k].number, kBlue);
            taskLabel(f, rows[k].categoryName, cols[3] + 120, t + 30, 2280, 255, rows[k].category);
        }
    }
    taskLabel(f, u"Label54"_s, 480, 27060, 9360, 255, u"Напишіть в квадратах цифри, які відповідають буквам."_s,
              kRed);
    const struct { QString letterName, letter; int box; QString key; } digits[] = {
        {u"Label50"_s, u"А"_s, 11, u"2"_s}, {u"Label45"_s, u"Б"_s, 12, u"3"_s},
        {u"Label42"_s, u"В"_s, 13, u"5"_s}, {u"Label43"_s, u"Г"_s, 14, u"4"_s}};
    LabelledFillIn live{CountTrigger::EveryEdit, {}, {}};
    for (int k = 0; k < 4; ++k) {
        const int top = 27480 + 540 * (k / 2), left = k % 2 == 0 ? 600 : 4560;
        const int n = digits[k].box;
        bigLabel(f, digits[k].letterName, left, top + 30, 300, digits[k].letter, kDarkBlue);
        f.textBox(u"Text%1"_s.arg(n), left + 360, top, 495, 375).font(boldFont().name, 12, Bold).fore(kBlue).centred();
        verdictLabel(f, u"p1%1"_s.arg(n), left + 960, top + 60, Verdict::Right);
        verdictLabel(f, u"n1%1"_s.arg(n), left + 960, top + 60, Verdict::Wrong);
        live.answers.push_back({u"Text%1"_s.arg(n), digits[k].key, u"p1%1"_s.arg(n), u"n1%1"_s.arg(n), false, 2});
    }
    wire(d, std::move(live));

    // Item 12: how many adverbs the sentences hold; judged by the graded check.
    taskLabel(f, u"Label44"_s, 480, 28560, 9360, 255, u"12. Прочитайте речення. Напишіть скільки прислівників ?"_s);
    f.image(u"Image1"_s, 480, 28920, 7905, 4575).picture(u"adverb_count_sentences"_s).stretch();
    taskLabel(f, u"Label46"_s, 480, 33600, 9360, 495,
              u"Скільки прислівників? Якщо правильно підрахуєте, то прочитаєте мудрий вислів."_s);
    f.textBox(u"Text15"_s, 480, 34200, 735, 375).font(boldFont().name, 12, Bold).centred();
    rewardLabel(f, u"p121"_s, 1440, 34260, 7815, 255, u"Не візьмешся за роботу - робота сама не зробиться."_s, kBlue);
    verdictLabel(f, u"n121"_s, 1440, 34260, Verdict::Wrong);

    // The graded check.
    ResultPanel panel;
    panel.button = {u"Command4"_s, {600, 36360, 1695, 495}, u"Перевірка"_s};
    panel.picture = {u"Image3"_s, {2400, 35760, 1695, 2040}};
    panel.asset = u"portrait_a_145x176"_s;
    panel.opening = {u"Label49"_s, {4440, 36480, 1935, 255}, u"Ви набрали"_s};
    panel.scoreBox = {u"Label47"_s, {6480, 36360, 615, 375}};
    panel.points = {u"Label51"_s, {7200, 36480, 375, 300}};
    panel.centredUnit = true;
    panel.unitPoints = 12;
    panel.tail = {u"Label52"_s, {7680, 36480, 2175, 255}, u"із  60  можливих"_s};
    panel.gradeLabel = {u"Label53"_s, {4560, 37080, 1095, 255}, u"Оцінка"_s};
    panel.gradeBox = {u"Label48"_s, {6480, 36960, 615, 360}};
    panel.labelPoints = 9.75;
    panel.boxPoints = 12;
    gradedCheck(f, panel,
                {judgeCounts(std::move(inOrder)),
                 judgeCounts({{u"Text15"_s, u"13"_s, u"p121"_s, u"n121"_s, false, 4}})});
    return d;
}

} // namespace pages::topics::prusliwnuk
