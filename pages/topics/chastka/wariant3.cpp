// The particle graded test sheet: six option sets on writing and telling particles, and a rhymed
// text with nine marking rows judged by the graded check, worth 60 in all.
#include "exercise/exercise.h"
#include "exercise/plusrow.h"
#include "exercise/sheet.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

namespace {

const int kLeft = 480;
const int kLabelLeft = 6240;

// Six sentences about children under a tall cherry tree. Particles (12): 2 не; 3 ось, би; 4 ну, хай,
// -небудь; 5 аж; 6 ну, ж, аж, хай, будь-; the conjunction щоб of 6 holds the formative б.
// Interjections (3), written without their commas: 1 Ой, 2 Ох, 5 Ех.
const QString kPassage =
    u"1. Ой яка висока черешня росте край двора, і рясні червоні ягоди на ній поспіли вчора. 2. Ох не дістануть "
    u"малята до ягід маленькою рукою, стоять під черешнею сумною юрбою. 3. Ось би драбину високу з комори "
    u"дістати! 4. Ну хай хто-небудь допоможе малятам ягідку зірвати! 5. Ех черешні з вершечка аж сміються, до "
    u"малечі гілки гнуться. 6. «Ну ми ж аж під хмари зросли, щоб ви тягнулися до ясного сонця, — хай росте "
    u"будь-хто з вас, як ми!»\r\n"_s;

// One marking row of item 7: its task caption, its column labels and boxes.
struct Row {
    QString caption, label;
    QStringList heads, headNames;
    int firstBox;
};

} // namespace

PageDesc wariant3Chastka()
{
    PageDesc d(u"Wariant3_chastka"_s, u"Електронний посібник. Зорелинка"_s, 10560, 7410);
    d.background(0x00FFFFFF);
    SheetFrame s;
    s.frame = {0, 0, 10335, 39775};
    s.scroll = {10320, 375, 255, 6855};
    s.scrollMax = 31767;
    // The top strip is Frame2 and the button bar Frame3 on this sheet.
    s.stripWidth = 10335;
    s.stripName = u"Frame2"_s;
    s.stripCaption = u"Frame2"_s;
    s.stripBanners = {u"Image1"_s, u"Image2(0)"_s};
    s.secondBannerLeft = 4320;
    s.barName = u"Frame3"_s;
    s.bar = {0, 6840, 10575, 615};
    s.barPicture = {0, 0, -1, 0};  // no banner
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися  "_s, 1800, 1575, u"Testu_chastka"_s},
                 {u"Command2"_s, u"Частка "_s, 4200, 1575, u"Chastka"_s},
                 {u"Command1"_s, u"Зміст "_s, 6600, 1575, u"Smict"_s}};
    s.heading = u"Контрольна робота. Частка"_s;
    s.headingAt = {3480, 480, 3375, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);
    f.image(u"Image4"_s, 8040, 480, 2190, 2220).picture(u"cherries_154x148"_s).stretch();

    // Items 1 to 6, two points each; the verdict labels are 1575 wide, "правильно" on the frame's
    // colour and "неправильно" transparent.
    const auto item = [&](int n, const QString& label, int top, int height, const QString& task, int key,
                          QStringList captions, std::vector<int> heights = {}) {
        taskLabel(f, label, kLeft, top, n == 1 ? 7335 : 9615, height, task);
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        const int below = stackFrom(it, top + height + 105);
        optionSet(f, it, Choice::LockOut, 2);
        for (int i = 0; i < 4; ++i)
            d.at(verdictName(i == key, n, i + 1)).desc().width = 1575;
        ControlRef right(&d, d.find(verdictName(true, n, key + 1)));
        right.back(kSheetBack).desc().transparent = false;
        return below;
    };
    int top = item(1, u"Label2"_s, 840, 495, u"1. Укажіть рядок, у якому всі слова із часткою ні пишуть разом:"_s, 3,
                   {u"ні/се ні/те, ні/кроку далі, ні/сюди ні/туди, ні/в/тин ні/в/ворота;"_s,
                    u"ні/до/чого, ні/в/якому, ні/з/ким, ні/скільки;"_s,
                    u"ні/ходити, ні/говорити; ні/один; ні/до/роботи, ні/до/розмови;\r\nні/плакати, ні/веселитися;\r\n"_s,
                    u"ні/кого, ні/звідки, у ні/чому, на ні/чиїм."_s},
                   {375, 255, 615, 255});
    top = item(2, u"Label3"_s, top + 240, 495,
               u"2. Укажіть речення, у якому вжито слово з такою характеристикою: частка  формотворча, пишеться "
               u"окремо, синтаксичної ролі не виконує:"_s,
               3,
               {u"Очі дивилися невесело;"_s, u"Ви ж там дивіться;"_s, u"Тому-то ожили в душі найкращі спогади;"_s,
                u"Ішов би ти, хлопче, додому."_s});
    top = item(3, u"Label4"_s, top + 240, 255, u"3. У якому рядку всі слова - частки?"_s, 1,
               {u"Саме, якраз, тепер, еге, би;"_s, u"не, ні, ані, хіба, лише."_s, u"нехай, казна, овва, б, і."_s,
                u"мабуть, ось, онде, таки, коли."_s});
    top = item(4, u"Label8"_s, top + 240, 255, u"4. Укажіть речення, у якому вжито частку:"_s, 0,
               {u"Концерт почався рівно о дванадцятій годині."_s, u"Сніжок лягав рівно і безшумно."_s,
                u"Він пішов, ледве переставляючи ноги."_s, u"Копію малюнка зробили точно і акуратно."_s});
    top = item(5, u"Label5"_s, top + 240, 255, u"5. У якому рядку допущено помилку при написанні частки не?"_s, 3,
               {u"A. Не прочитав, нерівно, не потрібно, не мій, незчутися. "_s,
                u"Нещастя, не сім, недовгий, не до вподоби."_s,
                u"Невдовзі, неволя, неабищо, зовсім не боляче, нестямно."_s,
                u"Трохи не, неабияк, не лікуючи, робота незавершена, не дослідити."_s},
               {255, 255, 255, 375});
    top = item(6, u"Label6"_s, top + 240, 255, u"6. У якому рядку всі частки пишуться окремо? "_s, 1,
               {u"Прийшов/би, мов/би, не/гарно, аби/то, ато/ж."_s,
                u"Мало/не, що/за, прийшов/же, що/то/за, не/говорити."_s,
                u"Наче/б/то, мало/не, не/мало, не/вже, вже/не. "_s, u"Як/раз, он/де, авже/ж, немовби/то, хоча/б."_s});

    // Item 7: the passage and nine marking rows, judged at the graded check only.
    top += 240;
    taskLabel(f, u"Label7"_s, kLeft, top, 9615, 255,
              u"7. Прочитайте текст і позначте відповіді на завдання 1 - 9  знаком +"_s);
    taskLabel(f, u"Label10"_s, kLeft, top + 360, 1215, 255, u"Текст"_s);
    f.label(u"Label9"_s, kLeft, top + 660, 7695, 1815)
        .caption(kPassage)
        .font(boldFont().name, 9.75, Bold)
        .back(kSheetBack);
    top += 660 + 1815 + 240;
    const QStringList sentences = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    const auto names = [](std::initializer_list<int> numbers) {
        QStringList out;
        for (int n : numbers)
            out << u"Label%1"_s.arg(n);
        return out;
    };
    const Row rows[] = {
        {u"1) У поданому тексті часток є:"_s, u"Label11"_s, {u"10"_s, u"11"_s, u"12"_s, u"14"_s},
         names({12, 23, 21, 20}), 1},
        {u"2) У тексті вигуків є (розділові знаки пропущені):"_s, u"Label24"_s, {u"2"_s, u"3"_s, u"4"_s, u"5"_s},
         names({13, 19, 18, 14}), 5},
        {u"3) Позначте речення, у якому є заперечна частка:"_s, u"Label25"_s, sentences, names({15, 16, 22, 17, 41, 29}), 9},
        {u"4) Позначте речення, у яких є формотворчі частки:"_s, u"Label42"_s, sentences, names({27, 33, 31, 39, 40, 38}), 15},
        {u"5) Позначте речення, у яких є підсилювальні частки:"_s, u"Label43"_s, sentences, names({36, 30, 35, 37, 32, 28}), 21},
        {u"6) Позначте речення, у якому формотворча частка стала частиною сполучника:"_s, u"Label44"_s, sentences,
         names({34, 26, 72, 62, 60, 71}), 27},
        {u"7) Позначте речення, у яких є словотворчі частки:"_s, u"Label73"_s, sentences, names({51, 63, 57, 70, 69, 68}), 33},
        {u"8) Позначте речення, у яких є модальні частки:"_s, u"Label74"_s, sentences, names({67, 50, 45, 58, 59, 66}), 39},
        {u"9) Позначте речення, у яких вигуки перейшли в частки:"_s, u"Label76"_s, sentences,
         names({56, 61, 53, 64, 55, 65}), 45},
    };
    // Key cells by row, and the three bindings: rows 1) to 3) under row lock-out at 2 points, row 4)
    // under its edit quota at 2, rows 5) to 9) under their edit quotas at 3.
    const QStringList keys = {u"Text3"_s, u"Text6"_s, u"Text10"_s, u"Text17"_s, u"Text18"_s, u"Text20"_s,
                              u"Text25"_s, u"Text26"_s, u"Text32"_s, u"Text36"_s, u"Text38"_s, u"Text40"_s,
                              u"Text41"_s, u"Text42"_s, u"Text43"_s, u"Text44"_s, u"Text48"_s, u"Text50"_s};
    PlusGrid counted{{}, keys, PlusCheck::Strict, PlusLock::RowLockOut, 2};
    PlusGrid formative{{}, keys, PlusCheck::Strict, PlusLock::EditQuota, 2};
    PlusGrid kinds{{}, keys, PlusCheck::Strict, PlusLock::EditQuota, 3};
    for (int r = 0; r < 9; ++r) {
        const Row& row = rows[r];
        taskLabel(f, row.label, kLeft, top, 9615, 255, row.caption);
        QStringList boxes;
        for (int c = 0; c < row.heads.size(); ++c)
            boxes << u"Text%1"_s.arg(row.firstBox + c);
        plusRow(f, {960, top + 300, 600, 480, row.heads, row.headNames, boxes, 375, 285, 375, 255, 9.75});
        (r < 3 ? counted : r == 3 ? formative : kinds).rows.push_back(boxes);
        top += 2040;
    }
    wire(d, counted);
    wire(d, formative);
    wire(d, kinds);

    // The graded check and its result panel.
    ResultPanel panel{{u"Command5"_s, {600, 36600, 1575, 495}, u"Перевірка"_s},
                      {u"Image5"_s, {2280, 35880, 1935, 2040}},
                      {u"Label46"_s, {4320, 36600, 1815, 375}, u"Ви набрали"_s},
                      {u"Label47"_s, {6240, 36480, 735, 495}},
                      {u"Label48"_s, {7080, 36600, 375, 375}},
                      {u"Label49"_s, {7440, 36600, 2655, 375}, u" із 60 можливих."_s},
                      {u"Label52"_s, {4440, 37440, 1695, 375}, u"Оцінка"_s},
                      {u"Label54"_s, {6240, 37320, 735, 495}},
                      u"portrait_a_145x176"_s};
    panel.boxPoints = 12;
    gradedCheck(f, panel, {judgeGrid(counted), judgeGrid(formative), judgeGrid(kinds)});
    d.at(u"Command5"_s).font(boldFont().name, 9.75, Bold);
    return d;
}

} // namespace pages::topics::chastka
