// The participle graded test: six option sets, a text with six plus-mark tasks and ten words
// with "не" to write, judged by the graded check "Перевірка".
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "page/units.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprukmetnuk {

namespace {

const QString kText = u"Text%1"_s;
QString text(int n) { return kText.arg(n); }

// Boxes Text<first> to Text<last>.
QStringList texts(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << text(n);
    return out;
}

// A ruled table of a header row of numbers over one row of plus boxes, from left 480.
struct NumberRow {
    int top = 0;
    QStringList heads;       // the header labels' names
    QStringList numbers;     // their captions
    int firstBox = 0;
    int lastWidth = 720;     // the last cell's width
};

void numberRow(ControlRef f, const NumberRow& r)
{
    constexpr int left = 480, cell = 720, row = 480;
    const int n = int(r.heads.size());
    const int right = left + cell * (n - 1) + r.lastWidth;
    for (int k = 0; k <= 2; ++k)
        f.line(QString(), left, r.top + row * k, right, r.top + row * k);
    for (int c = 0; c <= n; ++c) {
        const int x = c < n ? left + cell * c : right;
        f.line(QString(), x, r.top, x, r.top + 2 * row);
    }
    const Font bold = boldFont();
    for (int c = 0; c < n; ++c) {
        const int x = left + cell * c;
        const int w = c == n - 1 ? r.lastWidth : cell;
        f.label(r.heads[c], x + 60, r.top + 120, w - 120, 255)
            .caption(r.numbers[c])
            .font(bold.name, bold.points, bold.style)
            .centred()
            .transparent();
        answerBox(f, text(r.firstBox + c), x + (w - 495) / 2, r.top + row + 98, 495);
    }
}

const QStringList kOneToSix = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};

// Item 8: a sentence with a gap over which the pupil writes the word. Each box lies over its run
// of blanks as the sentence's type sets it, so that it hides none of the words.
struct Gap {
    QString box;
    int left, width;
};

} // namespace

PageDesc wariant4()
{
    PageDesc d(u"Wariant4_dijeprukmetnuk"_s, u"Електронний посібник. Зорелинка "_s, 11130, 7740);
    SheetFrame s;
    s.frame = {0, 120, 10815, 38695};
    s.scroll = {10800, 0, 375, 7215};
    s.scrollMax = 29567;
    s.stripWidth = 10815;
    s.secondBannerLeft = 4920;
    s.bar = {0, 7080, 11175, 735};
    s.barPicture = {0, 0, 11295, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 1080, 1455, u"Testu_dijeprukmetnuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 2760, 1575, u"Smict"_s},
                 {u"Command3"_s, u"Дієприкметник"_s, 4560, 1935, u"Dijeprukmetnuk"_s}};
    s.heading = u"Контрольна робота. Дієприкметник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {2760, 480, 4335, 375};
    auto f = testSheet(d, s).font(u"MS Sans Serif"_s, 9.75, Bold);
    for (const NavButton& b : s.buttons)  // this sheet's buttons are a darker green
        d.at(b.name).back(page::kRight);
    f.image(u"Image2"_s, 8160, 480, 2310, 2160).picture(u"school_bag_154x144"_s);

    // Items 1 to 6: option sets with lock-out, 1 point each.
    const auto item = [&](int n, const QString& task, int top, int taskHeight, std::vector<int> tops,
                          QStringList captions, int key, std::vector<int> heights = {}) {
        taskLabel(f, u"Label%1"_s.arg(n + 1), 360, top, n == 1 ? 7680 : 9840, taskHeight, task);
        OptionItem it;
        it.item = n;
        it.array = u"Option%1"_s.arg(n);
        it.left = 360;
        it.tops = std::move(tops);
        it.captions = std::move(captions);
        it.key = key;
        it.labelLeft = 6360;
        it.heights = std::move(heights);
        it.naming = Naming::Long;
        optionSet(f, it, Choice::LockOut, 1);
    };
    item(1, u"1. Дієприкметники відмінюються так, як:"_s, 840, 255, {1200, 1560, 1920, 2280},
         {u"прикметники м'якої групи;"_s, u"прикметники твердої групи;"_s, u"прикметники мішаної групи;"_s,
          u"дієслова."_s},
         1);
    item(2,
         u"2. Укажіть рядок, у якому допущено помилки в чергуванні приголосних при творенні пасивних "
         u"дієприкметників:"_s,
         2640, 495, {3240, 3600, 3960, 4320},
         {u"закручений, змолочений, товчений, просвічений;"_s, u"наречений, заволочений, печений, товчений;"_s,
          u"роз'їзджений, з'їзджений, об'їзджений, виїзджений;"_s,
          u"покроплений, зароблений, зломлений, підживлений."_s},
         2);
    item(3, u"3. Укажіть рядок, у якому всі дієприкметники пишуться з не окремо за одним правилом:"_s, 4800, 495,
         {5280, 5640, 6000, 6435},
         {u"трава (не) скошена, (не) зірвані ніким яблука, дерево (не) зрізане;"_s,
          u"(не) подаровані, а куплені книги, ще (не) переглянутий фільм;"_s,
          u"(не) посивіле, а пофарбоване волосся , (не) виконане самостійно, а списане завдання, (не) скошена, а "
          u"витолочена трава;"_s,
          u"(не) задуманий, а засмучений чоловік, будинок (не) куплений, питання (не) вирішене."_s},
         2, {255, 255, 375, 495});
    taskLabel(f, u"Label5(0)"_s, 360, 6960, 9840, 255,
              u"4. Укажіть рядок, у якому допущено помилку при творенні дієприкметників:"_s);
    {
        OptionItem it;
        it.item = 4;
        it.array = u"Option4"_s;
        it.left = 360;
        it.tops = {7260, 7590, 7920, 8250};
        it.captions = {u"дитина, яка змарніла - змарнівша дитина;"_s, u"твір, що написаний - написаний твір;"_s,
                       u"камінь, який кинули - кинутий камінь; "_s,
                       u"батько, який посивів - посивілий батько;"_s};
        it.key = 0;
        it.labelLeft = 6360;
        it.naming = Naming::Long;
        optionSet(f, it, Choice::LockOut, 1);
    }
    item(5, u"5. Укажіть рядок, у якому  дієприкметник виконує синтаксичну роль означення:"_s, 8640, 255,
         {8940, 9300, 9660, 10020},
         {u"Місяць лютий гостро кутий;"_s, u"До доброї криниці стежка утоптана;"_s,
          u"Згаяного часу і конем не здоженеш;"_s, u"Не з доброї муки зліплений. "_s},
         2);
    item(6, u"6. Укажіть рядок, у якому всі дієприкметники доконаного виду:"_s, 10440, 255,
         {10740, 11100, 11460, 11820},
         {u"записаний, застрелений, блукаючий;"_s, u"темніючий, люблячий, відпущений;"_s,
          u"охолоджений, розпалений, зачарований;"_s, u"загоєний, ходячий, лежачий."_s},
         2);

    // Item 7: a text and six tasks on it.
    taskLabel(f, u"Label8"_s, 360, 12360, 6255, 255, u"Завдання з кількома правильними  відповідями"_s, kBlue);
    taskLabel(f, u"Label9"_s, 360, 12720, 9255, 495,
              u"7. Прочитайте текст і виконайте завдання 1 - 6, позначивши правильну відповідь  знаком +."_s);
    taskLabel(f, u"Label10"_s, 3960, 13260, 1335, 255, u"Текст  1"_s, kBlue);
    taskLabel(f, u"Label11"_s, 360, 13560, 9255, 1335,
              u"1. Мама - це перше слово, сказане й усвідомлене дитиною. 2. Пройняте теплом і ласкою, воно звучить "
              u"ніжно всіма мовами світу. 3. До мами звернені наші думки в радості й розлуці. 4. Це вона одним "
              u"дотиком руки, натрудженої в цілоденній праці, може зняти біль і гіркоту невдач. 5. Її наповнене "
              u"безмежною любов'ю серце скрашує буття. 6. Ми зігріті материнським теплом на все життя."_s);

    taskLabel(f, u"Label12"_s, 360, 15000, 7680, 255, u"1. У поданому тексті дієприкметників є:"_s);
    numberRow(f, {15360, {u"Label13"_s, u"Label14"_s, u"Label15"_s, u"Label16"_s},
                  {u"5"_s, u"6"_s, u"7"_s, u"8"_s}, 1, 840});
    taskLabel(f, u"Label17"_s, 360, 16680, 9255, 255,
              u"2. Позначте номери речень, у яких ужито дієприкметники доконаного виду:"_s);
    numberRow(f, {17040, {u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label24"_s, u"Label27"_s, u"Label26"_s},
                  kOneToSix, 5});
    taskLabel(f, u"Label29"_s, 360, 18360, 9255, 255,
              u"3. Позначте номери речень, у яких вжито дієприкметники пасивного стану:"_s);
    numberRow(f, {18720, {u"Label28"_s, u"Label25"_s, u"Label23"_s, u"Label21"_s, u"Label22"_s, u"Label37"_s},
                  kOneToSix, 11});
    taskLabel(f, u"Label42"_s, 360, 19920, 9255, 255,
              u"4. Позначте номери речень, у яких вжито дієприкметники минулого часу:"_s);
    numberRow(f, {20280, {u"Label32"_s, u"Label34"_s, u"Label30"_s, u"Label35"_s, u"Label38"_s, u"Label33"_s},
                  kOneToSix, 17});
    taskLabel(f, u"Label43"_s, 360, 21600, 9255, 255,
              u"5. Позначте номери речень, у яких ужито дієприкметниковий зворот:"_s);
    numberRow(f, {21960, {u"Label31"_s, u"Label39"_s, u"Label36"_s, u"Label41"_s, u"Label40"_s, u"Label44"_s},
                  kOneToSix, 23});

    // Task 7.6: four statements matched with the six sentences.
    // The task's first line ends with the words its blue copy covers.
    taskLabel(f, u"Label45"_s, 1005, 23520, 6255, 615,
              u"6. Установіть відповідність між номерами речень (за текстом 1) і місцем дієприкметникових зворотів у "
              u"них:"_s);
    // An opaque copy of the words "(за текстом 1)" in blue over the task's own.
    f.label(u"Label65"_s, 5880, 23520, 1575, 255)
        .caption(u"(за текстом 1)"_s)
        .fore(kBlue)
        .back(kSheetBack)
        .font(boldFont().name, boldFont().points, Bold);
    const struct { QString letterName, letter, statementName, statement; } rows[] = {
        {u"Label47"_s, u"А"_s, u"Label46"_s,
         u"Дієприкметниковий зворот стоїть перед означуваним словом на початку речення. "_s},
        {u"Label50"_s, u"Б"_s, u"Label63"_s,
         u"Дієприкметниковий зворот стоїть після означуваного слова в середині речення."_s},
        {u"Label49"_s, u"В"_s, u"Label64"_s,
         u"Дієприкметниковий зворот стоїть після означуваного слова в кінці речення."_s},
        {u"Label58"_s, u"Г"_s, u"Label66"_s,
         u"Дієприкметниковий зворот стоїть перед означуваним словом у середині речення."_s},
    };
    for (int r = 0; r < 4; ++r) {
        const int top = 24240 + 360 * r;
        taskLabel(f, rows[r].letterName, 600, top, 375, 255, rows[r].letter, kRed);
        f.label(rows[r].statementName, 1080, top, 8535, 255).caption(rows[r].statement).transparent();
    }
    exercise::GridTable grid{1920, 25920, 600, 480, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s}, kOneToSix,
                             {u"Label55"_s, u"Label51"_s, u"Label62"_s, u"Label52"_s},
                             {u"Label48"_s, u"Label54"_s, u"Label53"_s, u"Label60"_s, u"Label61"_s, u"Label59"_s},
                             {{2}, {4}, {1}, {5}}};
    grid.headAcross = 480;
    grid.headWidth = 255;
    grid.headPoints = boldFont().points;
    grid.headFore = kRed;
    grid.firstBox = 29;
    grid.check = PlusCheck::MarksOnly;
    grid.lock = PlusLock::RowLockOut;
    const PlusGrid matching = plusGrid(f, grid, 2);

    // Item 8: "не" with participles, written over the gap after the word.
    taskLabel(f, u"Label67"_s, 360, 28800, 7680, 255, u"8.  Напишіть правильно не з дієприкметниками. "_s);
    const struct { QString label, caption; std::vector<Gap> gaps; } sentences[] = {
        {u"Label68"_s, u"Не/спіймана"_s + blanks(29) + u"риба завжди  найбільша ."_s, {{text(53), 1725, 1455}}},
        {u"Label69"_s, u"Не/спіймана"_s + blanks(29) + u"насправді риба обростає легендами."_s, {{text(54), 1725, 1455}}},
        {u"Label70"_s, u"Не/нагріте"_s + blanks(33) + u"залізо не зігнеш. "_s, {{text(55), 1530, 1665}}},
        {u"Label71"_s, u"Спеціально не/нагріте"_s + blanks(26) + u"залізо не піддається обробці."_s,
         {{text(56), 2685, 1290}}},
        {u"Label72"_s, u"Як прийшли не/прохані,"_s + blanks(28) + u"то підем не/кохані"_s + blanks(25) + u"."_s,
         {{text(58), 2850, 1395}, {text(57), 6120, 1230}}},
        {u"Label73"_s, u"Не/запрошені"_s + blanks(34) + u"заздалегідь гості завжди почуваються незручно."_s,
         {{text(59), 1845, 1725}}},
        {u"Label74"_s, u"Думки - як сліз не/виплакана"_s + blanks(40) + u"сіль."_s, {{text(60), 3330, 2040}}},
        {u"Label75"_s, u"Не/зачинені"_s + blanks(29) + u"двері."_s, {{text(61), 1680, 1455}}},
        {u"Label76"_s, u"Ніким не/знайдене"_s + blanks(37) + u"рішення задачі."_s, {{text(62), 2325, 1890}}},
    };
    for (int k = 0; k < 9; ++k) {
        const int top = 29160 + 495 * k;
        taskLabel(f, sentences[k].label, 480, top, 9135, 285, sentences[k].caption);
        for (const Gap& g : sentences[k].gaps)
            answerBox(f, g.box, g.left, top, g.width);
    }

    // The graded check.
    ResultPanel panel;
    panel.button = {u"Command7"_s, {1080, 34200, 1575, 375}, u"Перевірка"_s};
    panel.picture = {u"Image5"_s, {2880, 33840, 1695, 1920}};
    panel.asset = u"portrait_a_145x176"_s;
    panel.opening = {u"Label78"_s, {4800, 34200, 1815, 375}, u"Ви набрали  "_s};
    panel.centredOpening = true;
    panel.scoreBox = {u"Label77"_s, {6600, 34080, 615, 375}};
    panel.points = {u"Label57"_s, {7320, 34200, 375, 255}};
    panel.centredUnit = true;
    panel.tail = {u"Label56"_s, {7680, 34200, 1815, 255}, u" з 60 можливих."_s};
    panel.gradeLabel = {u"Label80"_s, {4920, 35040, 1575, 255}, u"Ваша оцінка"_s};
    panel.gradeBox = {u"Label79"_s, {6600, 34920, 615, 375}};
    panel.labelPoints = 9.75;
    // Tasks 7.1 to 7.5 are judged by the strict check at the graded check, 1 point a marked key
    // cell; task 7.1 and the grid keep one mark per row, task 7.5 takes four edits.
    const PlusGrid count{{texts(1, 4)}, {text(3)}, PlusCheck::Strict, PlusLock::RowLockOut, 1};
    const PlusGrid kinds{{texts(5, 10), texts(11, 16), texts(17, 22)}, texts(5, 22), PlusCheck::Strict,
                             PlusLock::None, 1};
    const PlusGrid phrases{{texts(23, 28)}, {text(23), text(24), text(26), text(27)}, PlusCheck::Strict,
                           PlusLock::EditQuota, 1};
    wire(d, count);
    wire(d, phrases);
    std::vector<Answer> words;
    const struct { int box; QString key; int points; bool opensSentence; } keys[] = {
        {53, u"неспіймана"_s, 2, true},  {54, u"не спіймана"_s, 3, true}, {55, u"ненагріте"_s, 2, true},
        {56, u"не нагріте"_s, 3, false}, {57, u"некохані"_s, 2, false},   {58, u"непрохані"_s, 2, false},
        {59, u"не запрошені"_s, 3, true}, {60, u"невиплакана"_s, 2, false}, {61, u"незачинені"_s, 2, true},
        {62, u"не знайдене"_s, 2, false},
    };
    // A word that opens its sentence is right with its capital as well.
    for (const auto& k : keys)
        words.push_back({text(k.box), k.key, k.points, k.opensSentence ? eitherCase : exact});
    gradedCheck(f, panel,
                {judgeGrid(count), judgeGrid(kinds), judgeGrid(phrases), markPenalty({text(25), text(28)}),
                 judgeGrid(matching), judgeAnswers(std::move(words))});
    return d;
}

} // namespace pages::topics::dijeprukmetnuk
