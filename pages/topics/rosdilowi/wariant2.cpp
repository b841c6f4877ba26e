// The graded test sheet of the punctuation revision, "Контрольна робота": six option sets, a text
// with eight sentence-number questions answered by plus boxes and two answer boxes, and a grid of
// four rows. Plus boxes paint only a mark (no red repaint) and every block or row is held by its
// edit quota; the option sets and key cells score as they are answered, the answer boxes at the
// graded check.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

namespace {

constexpr int kOptionLeft = 480, kLabelLeft = 8400;
constexpr std::uint32_t kPlusBack = 0x00FFFF80;
constexpr std::uint32_t kDarkBlue = 0x00C00000;

std::vector<int> steps(int first, int step, int count = 4)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(first + step * i);
    return out;
}

QString box(int n) { return u"Text"_s + QString::number(n); }

// The reading text of item 7: its punctuation inside the sentences is left out for the pupil, and
// sentence 7 holds a spelling mistake.
const QString kText =
    u"1. Весна мабуть прийшла в село зовсім рано. "
    u"2. Коли з галявини за хатою зійшов сніг ми побачили там зелену траву. "
    u"3. Ми з бабусею посадили біля криниці три яблуні й дві груші а сестра полила грядки водою. "
    u"4. Незабаром у садку все зацвіло й запахло вишні черешні сливи й абрикоси. "
    u"5. Коли ми вийшли вранці на город він уже весь зеленів. "
    u"6. Дідусь задоволено усміхнувся й сказав нам Мабуть за два тижні ми зберемо редиску цибулю й салат. "
    u"7. Ми разом працювали на свіжому повітрі аж до самої ночі й голосно співали виселих пісень."_s;

// One sentence-number question of item 7: its question label over a block of seven plus boxes,
// each lying over the right end of its sentence's number box.
struct Block {
    QString question, caption;
    std::vector<int> plus;     // plus boxes, sentences 1 to 7
    std::vector<int> numbers;  // sentence-number boxes, sentences 1 to 7
    std::vector<int> keys;     // the key cells among the plus boxes
    int top;                   // the question label's Top
    int rowGap = 480;          // from the first row of boxes to the second
    bool wideThirds = false;   // sentence-number boxes of sentences 3 and 7 1455 wide
};

std::vector<int> sevenFrom(int first) { return steps(first, 1, 7); }

const std::vector<Block> kBlocks = {
    {u"Label14"_s, u"1. Позначте номери речень із вставними словами:"_s, sevenFrom(37), {3, 5, 7, 8, 9, 10, 11}, {37, 42}, 16440},
    {u"Label15"_s, u"2. Позначте номери речень із прямою мовою:"_s, {24, 31, 32, 33, 34, 35, 36}, sevenFrom(17), {35}, 17820},
    {u"Label16"_s, u"3. Позначте номери речень з узагальнювальним словом і однорідними членами:"_s, sevenFrom(51), sevenFrom(44),
     {54}, 19200},
    {u"Label17"_s, u"4. Позначте номери речень з однорідними членами:"_s, {66, 67, 68, 69, 70, 71, 65}, sevenFrom(58),
     {68, 69, 71, 65}, 20580},
    {u"Label18"_s, u"5. Позначте номери простих речень:"_s, sevenFrom(79), sevenFrom(72), {79, 82, 85}, 21960},
    {u"Label19"_s, u"6. Позначте номери речень, у яких ужито прикметники:"_s, sevenFrom(93), sevenFrom(86), {94, 99}, 23340, 600},
    {u"Label20"_s, u"7. Позначте номери речень, у яких не вжито займенники:"_s, sevenFrom(107), sevenFrom(100), {107}, 24840, 600},
    {u"Label21"_s, u"8. Позначте номери речень, у яких вжито числівники:"_s, sevenFrom(121), sevenFrom(114), {123, 126}, 26340, 480,
     true},
};

void optionSets(ControlRef f)
{
    using exercise::Choice;
    // Item k's task label, then its four options 360 apart.
    const auto set = [&f](int item, const QString& label, const QString& task, QStringList captions, int key) {
        const int top = 600 + 1920 * (item - 1);
        exercise::taskLabel(f, label, kOptionLeft, top, 9615, 255, task);
        exercise::optionSet(f,
                            {item, u"Option"_s + QString::number(item), kOptionLeft, steps(top + 360, 360),
                             std::move(captions), key, kLabelLeft},
                            Choice::LockOut, 2);
    };
    set(1, u"Label2"_s, u"1. Позначте речення, у якому пропущено тире:"_s,
        {u"Зорі очі весняної ночі!"_s, u"Кожна людина не без гріха. "_s, u"Книга мов душа розкрита. "_s,
         u"Життя не дим і не омана. "_s},
        0);
    set(2, u"Label3"_s, u"2. Неправильно розставлено розділові знаки в реченні: "_s,
        {u" Поет закликав: «Як парость виноградної лози, плекайте мову!» "_s,
         u"«Книги для мене необхідні, як хліб насущний», — говорив письменник."_s,
         u" «У слова немає крил, але воно літає»: говорить узбецьке прислів\u2019я."_s,
         u"«Можна вибрать друга і по духу брата, та не можна рідну матір вибирати», — писав поет."_s},
        2);
    set(3, u"Label4"_s, u"3. Виділіть речення з прямою мовою. "_s,
        {u"Я подумав, що то пронеслась ворона. "_s, u"Усе добре переймай, а зла - уникай. "_s,
         u"Згадую: так я в дитинстві любив вибігти вранці із хати. "_s,
         u"Завбачливі господарі нагадували: \"Восени будь щедрим, а взимку - ощадливим\"."_s},
        3);
    set(4, u"Label5"_s, u"4. Виділіть речення з однорідними присудками. "_s,
        {u"Хлопець почав частувати пасажирів бабусиними гостинцями. "_s, u"Качка сумно і тихо сиділа під лавкою."_s,
         u"Уляна підвелась, підхопила книжки і пішла навпростець. "_s,
         u"Дідусь присів навпочіпки над заглибинкою ."_s},
        2);
    set(5, u"Label6"_s, u"5. Вкажіть речення із звертанням. \r\n"_s,
        {u"Панасик з батьком верталися з містечка. "_s, u"Восени прислухайтесь до шуму смерек. "_s,
         u"Сину мій любий життя не проходить безхмарно. "_s, u"Толя гордо позирав на Тихоню. "_s},
        2);
    set(6, u"Label7"_s, u"6.  Укажіть речення із звертанням. "_s,
        {u"Зупинись і слухай солов'я і відчуй, що це земля твоя. "_s,
         u" Дозвольте вас бабусю колись намалювати. "_s, u"Не кидайся хлібом він святий."_s,
         u"Колись тут росли високі трави. "_s},
        1);
}

void textTask(PageDesc& d, ControlRef f)
{
    exercise::taskLabel(f, u"Label8"_s, 480, 12240, 6000, 255, u"Завдання з кількома правильними відповідями"_s,
                        exercise::kBlue);
    exercise::taskLabel(f, u"Label9"_s, 480, 12600, 9615, 495,
                        u"7. Прочитайте текст, поданий нижче, і виконайте завдання 1 - 10, позначивши правильні "
                        u"відповіді знаком +. Розділові знаки пропущено. "_s);
    // The legend's green is darker than the green of a right mark.
    exercise::colourLegend(f, {u"Text2"_s, u"Label13"_s, u"Text1"_s, u"Label12"_s, 480, 13560, 13200, 1080, 495, 285,
                               0x00000000, 0x00008000});
    exercise::taskLabel(f, u"Label11"_s, 480, 13980, 1215, 255, u"Текст "_s);
    exercise::taskLabel(f, u"Label10"_s, 480, 14280, 9615, 1815, kText, kDarkBlue);

    exercise::PlusGrid blocks;
    blocks.check = exercise::PlusCheck::InstantNoRepaint;
    blocks.lock = exercise::PlusLock::EditQuota;
    blocks.points = 2;
    const int numberLefts[] = {480, 2160, 3960, 5880, 480, 2160, 3960};
    for (const Block& b : kBlocks) {
        exercise::taskLabel(f, b.question, 480, b.top, 9615, 255, b.caption);
        QStringList row;
        // The number boxes first, so that the plus boxes lie in front of them.
        for (int s = 0; s < 7; ++s) {
            const int top = b.top + 360 + (s < 4 ? 0 : b.rowGap);
            const int width = b.wideThirds && (s == 2 || s == 6) ? 1455 : 1335;
            const QString number = QString::number(s + 1) + u" речення"_s + (s == 3 || s == 6 ? u" "_s : QString());
            f.textBox(box(b.numbers[s]), numberLefts[s], top, width, 285)
                .text(number)
                .back(b.numbers[s] == 5 ? 0x0080FFFF : 0x0000FFFF);
        }
        for (int s = 0; s < 7; ++s) {
            const int top = b.top + 360 + (s < 4 ? 0 : b.rowGap);
            const int width = b.wideThirds && (s == 2 || s == 6) ? 1455 : 1335;
            f.textBox(box(b.plus[s]), numberLefts[s] + width - 495, top, 495, 285).back(kPlusBack);
            row << box(b.plus[s]);
        }
        blocks.rows.push_back(row);
        for (int k : b.keys)
            blocks.keys << box(k);
    }
    exercise::wire(d, blocks);

    exercise::taskLabel(f, u"Label22"_s, 480, 27780, 5415, 255, u"9.  Скільки іменників ІІ відміни є у тексті?"_s);
    exercise::answerBox(f, u"Text128"_s, 6000, 27720, 1095, 375).back(kPlusBack).centred();
    exercise::taskLabel(f, u"Label23"_s, 480, 28320, 5415, 255, u"10. В якому реченні допущена орфографічна помилка?"_s);
    exercise::answerBox(f, u"Text129"_s, 6000, 28260, 1095, 405).back(0x00FFFFC0).centred();
}

void gridTask(ControlRef f)
{
    exercise::taskLabel(f, u"Label24"_s, 480, 29160, 3255, 255, u" 8. Чим ускладнені речення?"_s);
    exercise::taskLabel(f, u"Label41"_s, 3840, 29160, 6000, 255, u"Поставте знак + там, де правильна відповідь."_s,
                        exercise::kBlue);
    const QString kinds[][3] = {{u"Label25"_s, u"Label26"_s, u"Вставні слова."_s},
                                {u"Label27"_s, u"Label28"_s, u"Звертання."_s},
                                {u"Label29"_s, u"Label30"_s, u"Однорідні додатки."_s},
                                {u"Label31"_s, u"Label32"_s, u"Однорідні обставини."_s}};
    const QString sentences[][3] = {{u"Label33"_s, u"Label34"_s, u"Карпати зачарували нас своєю красою і неповторністю."_s},
                                    {u"Label35"_s, u"Label36"_s, u"Весна - це безумовно найкраща пора року."_s},
                                    {u"Label37"_s, u"Label38"_s, u"Яблуні дихають цвітом росяно червоно біло."_s},
                                    {u"Label39"_s, u"Label40"_s, u"Червона калино чого в лузі гнешся?"_s}};
    const QString letters[] = {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s};
    for (int i = 0; i < 4; ++i) {
        const int top = 29640 + 360 * i;
        exercise::taskLabel(f, kinds[i][0], 480, top, 375, 255, QString::number(i + 1) + u'.', exercise::kRed);
        exercise::taskLabel(f, kinds[i][1], 840, top, 3015, 255, kinds[i][2]);
        exercise::taskLabel(f, sentences[i][0], 4320, top, 255, 255, letters[i], exercise::kRed);
        exercise::taskLabel(f, sentences[i][1], 4680, top, 5895, 255, sentences[i][2]);
    }
    f.line(u"Line1"_s, 4080, 29580, 4080, 31020).fore(exercise::kBlue).width(3);

    exercise::GridTable t{840, 31680, 840, 480, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {letters[0], letters[1], letters[2], letters[3]},
                          {u"Label42"_s, u"Label47"_s, u"Label48"_s, u"Label49"_s},
                          {u"Label43"_s, u"Label44"_s, u"Label46"_s, u"Label45"_s},
                          {{2}, {4}, {1}, {3}}, 495, 285, 495};
    t.boxNames = {{box(130), box(131), box(132), box(133)},
                  {box(134), box(137), box(140), box(141)},
                  {box(135), box(138), box(142), box(143)},
                  {box(136), box(139), box(144), box(145)}};
    t.check = exercise::PlusCheck::InstantNoRepaint;
    t.lock = exercise::PlusLock::EditQuota;
    exercise::plusGrid(f, t, 3);
}

void gradedCheck(ControlRef f)
{
    exercise::ResultPanel p;
    p.button = {u"Command3"_s, {840, 36120, 1695, 495}};
    p.picture = {u"Image3"_s, {2760, 35760, 1575, 1845}};
    p.asset = u"portrait_b_146x179"_s;
    p.opening = {u"Label52"_s, {4680, 35880, 1575, 375}, u"Ви набрали"_s};
    p.scoreBox = {u"Label53"_s, {6360, 35760, 735, 615}};
    p.points = {u"Label50"_s, {7320, 35880, 375, 375}};
    p.tail = {u"Label51"_s, {7800, 35880, 2415, 375}, u"із  60 можливих."_s};
    p.gradeLabel = {u"Label54"_s, {4680, 36960, 1215, 375}, u"Оцінка"_s};
    p.gradeBox = {u"Label55"_s, {6360, 36840, 735, 615}};
    // Sub-task 10 is judged before sub-task 9.
    exercise::gradedCheck(f, p, {exercise::judgeAnswers({{u"Text129"_s, u"7"_s, 2}, {u"Text128"_s, u"9"_s, 2}})});
}

} // namespace

PageDesc wariant2Rosdilowi()
{
    PageDesc d(u"Wariant2_Rosdilowi"_s, u"Електронний посібник. Зорелинка "_s, 11130, 7620);
    exercise::SheetFrame s;
    s.frame = {0, 360, 11815, 39535};
    s.scroll = {10800, 0, 255, 6975};
    s.scrollMax = 32167;
    s.stripWidth = 11055;
    s.stripName = u"Frame2"_s;
    s.secondBannerLeft = 5160;
    s.bar = {0, 6960, 11175, 735};
    s.barName = u"Frame4"_s;
    s.barPicture = {0, 120, 11175, 615};
    s.buttonTop = 240;
    s.buttons = {{u"Command1"_s, u"Повернутися"_s, 2160, 1455, u"Testu_Rosdilowi"_s},
                 {u"Command2"_s, u"Зміст "_s, 4800, 1455, u"Smict"_s}};
    s.heading = u"Контрольна робота. Розділові знаки у вивчених синтаксичних конструкціях"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {480, 120, 9615, 255};
    auto f = exercise::testSheet(d, s);
    optionSets(f);
    textTask(d, f);
    gridTask(f);
    gradedCheck(f);
    return d;
}

} // namespace pages::topics::rosdilowi
