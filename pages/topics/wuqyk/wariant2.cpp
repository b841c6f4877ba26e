// The interjection graded test sheet: six option sets, statements to tick, a matching grid of the
// groups of interjections and five marking rows under a tale, worth 60 in all.
#include "exercise/exercise.h"
#include "exercise/plusrow.h"
#include "exercise/sheet.h"
#include "pages/topics/wuqyk/wuqyk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::wuqyk {

namespace {

const int kLeft = 480;
const int kLabelLeft = 6960;

} // namespace

PageDesc wariant2Wuqyk()
{
    PageDesc d(u"Wariant2_Wuqyk"_s, u"Електронний посібник. Зорелинка"_s, 10470, 7680);
    SheetFrame s;
    s.frame = {0, 0, 10215, 39895};
    s.scroll = {10215, 375, 255, 6690};
    s.scrollMax = 32767;
    s.stripWidth = 10470;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(1)"_s};
    s.bar = {0, 7065, 10470, 615};
    s.barBanner = u"Image2(2)"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися"_s, 1800, 1575, u"Testu_Wuqyk"_s},
                 {u"Command1"_s, u"Вигук"_s, 4320, 1575, u"Wuqyk"_s},
                 {u"Command2"_s, u"Зміст"_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Контрольна робота. Вигук"_s;
    s.headingAt = {3720, 480, 3135, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Tasks 1 to 6, two points each.
    const auto item = [&](int n, const QString& label, int top, int height, const QString& task, int key,
                          QStringList captions, std::vector<int> heights = {}) {
        taskLabel(f, label, kLeft, top, 9375, height, task);
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        const int below = stackFrom(it, top + height + 105);
        optionSet(f, it, Choice::LockOut, 2);
        return below;
    };
    int top = item(1, u"Label2"_s, 840, 495,
                   u"1. Укажіть речення, у якому допущено пунктуаційну помилку при вживанні вигуків:"_s, 1,
                   {u"Хе-хе, який ти цікавий!;"_s, u"Ой, вербо, вербо, де ти росла?;"_s, u"Геть! Не мороч мене;"_s,
                    u"Ой, як я довго спала."_s});
    top = item(2, u"Label3"_s, top + 240, 255, u"2. Укажіть речення, у якому вигук виступає членом речення:"_s, 2,
               {u"Тс-с-с! Тихо будьте..;"_s, u"Ой, яка ж хороша!;"_s, u"Той вухо прихилив, а кум шу-шу-шу..;"_s,
                u"Ой, гусоньки, пливіть на став!"_s});
    top = item(3, u"Label4"_s, top + 240, 495,
               u"3. Укажіть речення, у якому вигук не відокремлюють комою (розділові знаки пропущено):"_s, 3,
               {u"Гей хлопче іди-но сюди;"_s, u"Гей  лети мій коню степом і ярами;"_s, u"Ой  а це що таке;"_s,
                u"Ой  летіла горлиця через сад."_s});
    top = item(4, u"Label5"_s, top + 240, 495,
               u"4. Укажіть правильний розбір вигуку як частини мови, вжитого в реченні  \"Несподіване \"тс-с-с\" "
               u"зупинило всіх\":"_s,
               2,
               {u"тс-с-с - вигук, емоційний, пишуть через дефіс, синтаксичної\r\nролі не виконує;\r\n"_s,
                u"тс-с-с - вигук, звуконаслідувальне слово, пишуть через дефіс;"_s,
                u"тс-с-с - вигук, спонукальний, пишуть через дефіс, синтаксична роль - підмет;"_s,
                u"тс-с-с - вигук, спонукальний, пишуть через дефіс, синтаксичної ролі не виконує."_s},
               {615, 255, 495, 495});
    top = item(5, u"Label6"_s, top + 240, 255, u"5. У якому рядку всі слова - вигуки?"_s, 0,
               {u"Ой, гей, киш, ого."_s, u"Ох, від, дзень, бо."_s, u"о, не, би, хо."_s, u"ач, ні, ой, же."_s});
    top = item(6, u"Label12"_s, top + 240, 255, u"6. У якому рядку всі слова - вигуки?"_s, 2,
               {u"Гай-гай, гей, під, ні."_s, u"Ах, ху, на добраніч, ні."_s, u"О, вибачте, ну, гайда."_s,
                u"Щасливо, щоб, цоб, гей."_s});

    // Task 7: statements to tick, three points each.
    top += 240;
    taskLabel(f, u"Label8"_s, kLeft, top, 9375, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    taskLabel(f, u"Label9"_s, kLeft, top + 360, 9375, 255, u"7. В яких реченнях \"ой\" або \"ох\" не є вигуком?"_s);
    top += 720;
    checkBoxes(f, {7, 1, kLeft, 6360, kLabelLeft,
                   {{u"Це \"ой\" боляче ранило."_s, top, true},
                    {u"Ой, там на горі Січ іде."_s, top + 360, false},
                    {u"Тільки і чути від нього \"ой\" та \"ох\". "_s, top + 720, true},
                    {u"У роботі \"ох\", а їсть за трьох."_s, top + 1080, true}}},
               3);

    // Task 8: the groups of interjections by meaning matched with their examples.
    top += 1560;
    taskLabel(f, u"Label7"_s, kLeft, top, 9375, 495,
              u"8. З'ясуйте, до якої групи за значенням належать вигуки, подані у прикладах:"_s);
    top += 600;
    const QStringList groups = {u"1.   емоційні; "_s, u"2.   спонукальні;"_s, u"3.   формули мовного етикету;"_s,
                                u"4.   звуконаслідувальні слова. "_s};
    const QStringList examples = {u"А.   ха-ха-ха, няв-няв, кря-кря;"_s, u"Б.    пробач, щасливо;"_s,
                                  u"В.    ох, ах, ого, ух;"_s, u"Г.   марш, гайда, тс-с-с."_s};
    const QStringList groupNames = {u"Label10"_s, u"Label13"_s, u"Label14"_s, u"Label15"_s};
    for (int r = 0; r < 4; ++r) {
        taskLabel(f, groupNames[r], kLeft, top + 360 * r, 3855, 255, groups[r]);
        taskLabel(f, u"Label%1"_s.arg(16 + r), 4800, top + 360 * r, 4815, 255, examples[r]);
    }
    f.line(QString(), 4560, top, 4560, top + 1395).width(2).fore(kBlue);
    top += 1560;
    taskLabel(f, u"Label20"_s, kLeft, top, 5055, 255, u"Правильну відповідь позначте знаком +"_s, kRed);
    GridTable table{kLeft, top + 360};
    table.rowHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    table.colHeads = {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s};
    table.rowHeadNames = {u"Label21"_s, u"Label37"_s, u"Label27"_s, u"Label26"_s};
    table.colHeadNames = {u"Label25"_s, u"Label22"_s, u"Label36"_s, u"Label34"_s};
    table.keys = {{3}, {4}, {2}, {1}};
    table.check = PlusCheck::Strict;
    table.lock = PlusLock::RowLockOut;
    const PlusGrid groupsGrid = plusGrid(f, table, 3);

    // Task 9: a tale of seven sentences, one interjection in each, and five marking rows.
    top += 360 + 5 * 480 + 360;
    taskLabel(f, u"Label38"_s, kLeft, top, 9375, 255,
              u"9.  Прочитайте текст і позначте відповіді на завдання 1 - 5 знаком +"_s);
    taskLabel(f, u"Label40"_s, kLeft, top + 360, 5055, 255, u"Правильну відповідь позначте знаком +"_s, kRed);
    f.image(u"Image1"_s, kLeft, top + 720, 7890, 3330).picture(u"wuqyk_moroz"_s).stretch();
    top += 720 + 3330 + 240;
    struct Row {
        QString label, caption;
        QStringList heads;
        int firstBox;
        QStringList keys;
        PlusLock lock;
        int points;
    };
    const QStringList sentences = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    const Row rows[] = {
        {u"Label39"_s, u"1) У поданому тексті вигуків є:"_s, {u"5"_s, u"6"_s, u"7"_s, u"8"_s}, 17, {u"Text19"_s},
         PlusLock::RowLockOut, 2},
        {u"Label41"_s, u"2) Позначте номери речень з емоційними вигуками:"_s, sentences, 21,
         {u"Text22"_s, u"Text23"_s, u"Text25"_s, u"Text27"_s}, PlusLock::EditQuota, 3},
        {u"Label57"_s, u"3) Позначте номери речень зі спонукальними вигуками:"_s, sentences, 28,
         {u"Text31"_s, u"Text33"_s}, PlusLock::EditQuota, 3},
        {u"Label58"_s, u"4) Позначте номери речень зі звуконаслідувальними словами:"_s, sentences, 35,
         {u"Text35"_s, u"Text37"_s}, PlusLock::EditQuota, 2},
        {u"Label78"_s, u"5) Позначте номер речення з похідним вигуком."_s, sentences, 42, {u"Text47"_s},
         PlusLock::RowLockOut, 3},
    };
    std::vector<Step> judge = {judgeGrid(groupsGrid)};
    for (const Row& r : rows) {
        taskLabel(f, r.label, kLeft, top, 9375, 255, r.caption);
        QStringList boxes;
        for (int c = 0; c < r.heads.size(); ++c)
            boxes << u"Text%1"_s.arg(r.firstBox + c);
        plusRow(f, {kLeft, top + 300, 600, 480, r.heads, {}, boxes});
        const PlusGrid marks{{boxes}, r.keys, PlusCheck::Strict, r.lock, r.points};
        wire(d, marks);
        judge.push_back(judgeGrid(marks));
        top += 1500;
    }

    // The graded check and its result panel.
    top += 360;
    ResultPanel panel{{u"Command6"_s, {kLeft, top + 600, 1575, 495}, u"Перевірка"_s},
                      {u"Image3"_s, {2280, top, 1575, 1845}},
                      {u"Label71"_s, {4080, top + 480, 1575, 375}, u"Ви набрали"_s},
                      {u"Label79"_s, {5760, top + 360, 615, 495}},
                      {u"Label74"_s, {6480, top + 480, 375, 375}},
                      {u"Label68"_s, {6960, top + 480, 2415, 375}, u"із 60 можливих"_s},
                      {u"Label67"_s, {4080, top + 1320, 1575, 375}, u"Оцінка"_s},
                      {u"Label80"_s, {5760, top + 1200, 615, 495}},
                      u"portrait_b_146x179"_s};
    gradedCheck(f, panel, std::move(judge));
    return d;
}

} // namespace pages::topics::wuqyk
