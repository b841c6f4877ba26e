// The conjunction graded test sheet: six option sets, two items of statements to tick, a text with
// a count of its conjunctions, a three-button set and a matching grid, and four sentences to
// punctuate, worth 60 in all.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

namespace {

const int kLeft = 480;
const int kLabelLeft = 7080;

void optionItem(ControlRef f, int item, std::vector<int> tops, std::vector<int> heights, const QStringList& captions,
                int key)
{
    OptionItem it{item, u"Option%1"_s.arg(item), kLeft, std::move(tops), captions, key, kLabelLeft};
    it.heights = std::move(heights);
    optionSet(f, it, Choice::LockOut, 2);
}

} // namespace

PageDesc wariant1Spolychnuk()
{
    PageDesc d(u"Wariant1_spolychnuk"_s, u"Електронний посібник. Зорелинка"_s, 10215, 7635);
    SheetFrame s;
    s.frame = {0, 0, 9975, 39655};
    s.scroll = {9960, 360, 255, 6615};
    s.scrollMax = 31767;
    s.stripWidth = 10215;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(1)"_s};
    s.secondBannerLeft = 4320;
    s.bar = {0, 6960, 10215, 735};
    s.barBanner = u"Image2(2)"_s;
    s.barPicture = {0, 0, 11415, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command5"_s, u"Повернутися "_s, 1680, 1575, u"Testu_spolychnuk"_s},
                 {u"Command3"_s, u"Сполучник"_s, 3960, 1575, u"Spolychnuk"_s},
                 {u"Command4"_s, u"Зміст"_s, 6240, 1575, u"Smict"_s}};
    s.heading = u"Контрольна робота. Сполучник"_s;
    s.headingAt = {3480, 480, 3615, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Items 1 to 6, two points each.
    taskLabel(f, u"Label2"_s, kLeft, 840, 9255, 255, u"1. Позначте правильне твердження."_s);
    optionItem(f, 1, {1200, 1740, 2280, 2820}, {495, 495, 495, 735},
               {u"Сполучник — службова частина мови, яка служить для зв’язку слів у реченні."_s,
                u"Сполучник — службова частина мови, яка вказує на різні смислові зв’язки в реченні."_s,
                u"Сполучник — службова змінна частина мови, яка поєднує однорідні члени речення та частини "
                u"складного речення."_s,
                u"Сполучник — службова незмінна частина мови, яка поєднує однорідні члени речення та частини "
                u"складного речення, вказуючи на різні смислові зв’язки між ними."_s},
               3);
    taskLabel(f, u"Label3"_s, kLeft, 3720, 9255, 255, u"2. За походженням сполучники бувають:"_s);
    optionItem(f, 2, {4080, 4440, 4800, 5160}, {},
               {u"похідними — непохідними;"_s, u"парними — повторювальними;"_s, u"змінними — незмінними;"_s,
                u"самостійними — службовими."_s},
               0);
    taskLabel(f, u"Label4"_s, kLeft, 5640, 9255, 255, u"3. За будовою сполучники бувають:"_s);
    optionItem(f, 3, {6000, 6360, 6720, 7080}, {},
               {u"одиничними — множинними;"_s, u"парними — повторювальними;"_s, u"непохідними — похідними;"_s,
                u"простими — складними — складеними."_s},
               3);
    taskLabel(f, u"Label5"_s, kLeft, 7560, 9255, 255, u"4. Позначте рядок, в якому сполучники записано правильно:"_s);
    optionItem(f, 4, {7920, 8280, 8640, 9000}, {},
               {u"дарма що, немовби-то, якщо;"_s, u"неначе б, при тому, аби;"_s, u"аніж, адже, мовби-то;"_s,
                u"буцімто, тому що, ніби."_s},
               3);
    taskLabel(f, u"Label10"_s, kLeft, 9480, 9255, 255, u"5. Сполучники сурядності вжито в рядку:"_s);
    optionItem(f, 5, {9840, 10200, 10560, 10920}, {},
               {u"чи, однак, хоч;"_s, u"або, не тільки — але й, проте;"_s, u"та, й, якщо;"_s, u"ніби, аж, щоб."_s}, 1);
    taskLabel(f, u"Label6"_s, kLeft, 11400, 9255, 495,
              u"6. Позначте речення, у якому сполучник служить для поєднання однорідних членів."_s);
    optionItem(f, 6, {11940, 12480, 13020, 13560}, {495, 495, 495, 495},
               {u"Довкола будиночків цвів бузок, і на білі стіни падала тінь від листя."_s,
                u"Сонця ще не було видно, хоч далекі шпилі вже рожевіли."_s,
                u"Ліс шумів над ним тужливо, і плакав, і ревів."_s,
                u"Розчинилися двері, і через поріг переступила з повним відром Галя."_s},
               2);

    // Items 7 and 8: statements to tick, three points each.
    taskLabel(f, u"Label7"_s, kLeft, 14280, 9255, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    taskLabel(f, u"Label8"_s, kLeft, 14640, 9255, 255, u"7. В яких реченнях допущені пунктуаційні помилки:"_s);
    checkBoxes(f, {7, 1, kLeft, 6480, kLabelLeft,
                   {{u"На розпутті козак сидить, та на кобзі грає;"_s, 15000, true},
                    {u"На поляні було тихо, та затишно;"_s, 15360, true},
                    {u"Ворона маленька, та рот великий;"_s, 15720, false},
                    {u"Запахла осінь в'ялим тютюном, та яблуками."_s, 16080, true}}},
               3);
    taskLabel(f, u"Label9"_s, kLeft, 16560, 9255, 255,
              u"8. Вкажіть речення, в яких правильно розставлені розділові знаки :"_s);
    checkBoxes(f, {8, 5, kLeft, 6480, kLabelLeft,
                   {{u"Дарма що він малий, а й старого навчить;"_s, 16920, true},
                    {u"Почали евакуацію людей у зв'язку з тим, що вода піднялася до критичної позначки;"_s, 17280,
                     true, 495},
                    {u"Всі люблять літо, тому, що дні влітку довгі, теплі, сонячні;"_s, 17820, false, 495},
                    {u"Щоб рибку впіймати, маєш рано встати."_s, 18360, true}}},
               3);

    // Item 9: a text of five sentences about a lake.
    taskLabel(f, u"Label11"_s, kLeft, 18840, 9255, 255, u"9. Прочитайте текст і виконайте завдання 1 - 3."_s);
    f.image(u"Image1"_s, 0, 19200, 10005, 3015).picture(u"spolychnuk_ozero"_s).stretch();
    taskLabel(f, u"Label12"_s, kLeft, 22320, 9255, 495,
              u"1) Скільки  сполучників вжито у тексті? Якщо ви правильно напишете, то прочитаєте прислів'я"_s);
    f.textBox(u"Text1"_s, kLeft, 22860, 495, 375).font(boldFont().name, 12, Bold);
    rewardLabel(f, u"p91"_s, 1200, 22920, 8535, 255, u"Брехливий чоловік - як вугілля: хоч не спалить, то очорнить."_s,
                kBlue);
    verdictLabel(f, u"n91"_s, 1200, 22920, Verdict::Wrong);
    const CountAnswer count{u"Text1"_s, u"4"_s, u"p91"_s, u"n91"_s, true, 3};
    taskLabel(f, u"Label13"_s, kLeft, 23400, 9255, 255, u"2) Усі сполучники у тексті:"_s);
    threeButtons(f, {{u"Option7"_s, u"Option8"_s, u"Option9"_s}, {u"p921"_s, u"n922"_s, u"n923"_s},
                     {u"прості;"_s, u"складні;"_s, u"складені."_s}, 0, kLeft, {23760, 24120, 24480}, 0, 255,
                     kLabelLeft},
                 3);
    taskLabel(f, u"Label14"_s, kLeft, 24960, 9255, 495,
              u"3) Установіть відповідність між номерами речень зі сполучниками та їх розрядами за значеннями:"_s);
    taskLabel(f, u"Label15"_s, kLeft, 25500, 9255, 255, u"Правильну відповідь позначте знаком +"_s, kBlue);
    taskLabel(f, u"Label16"_s, kLeft, 25860, 4095, 255, u"А.   сурядний, єднальний;"_s);
    taskLabel(f, u"Label17"_s, kLeft, 26220, 4095, 255, u"Б.   сурядний, протиставний;"_s);
    taskLabel(f, u"Label18"_s, 4800, 25860, 4095, 255, u"В.    сурядний, розділовий;"_s);
    taskLabel(f, u"Label19"_s, 4800, 26220, 4095, 255, u"Г.   підрядний."_s);
    GridTable grid{kLeft, 26640};
    grid.rowHeads = {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s};
    grid.colHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    grid.rowHeadNames = {u"Label20"_s, u"Label33"_s, u"Label36"_s, u"Label37"_s};
    grid.colHeadNames = {u"Label35"_s, u"Label34"_s, u"Label31"_s, u"Label29"_s, u"Label27"_s};
    grid.keys = {{3}, {2}, {1}, {5}};
    grid.firstBox = 2;
    grid.check = PlusCheck::Strict;
    const PlusGrid marks = plusGrid(f, grid, 3);

    // Item 10: four sentences to write with their commas right.
    taskLabel(f, u"Label39"_s, kLeft, 29400, 9255, 495,
              u"10. Записати , правильно поставити розділові знаки у реченнях  зі сполучниками."_s);
    const QStringList sentences = {u"Синіли води, гори, і долини."_s,
                                   u"Тягнуться до сонця, і квітки, і трави, віти кучеряві, гори голубі."_s,
                                   u"Лис може втратити зуби але не апетит."_s,
                                   u"Дім силою будують а розумом скріплюють."_s};
    const QStringList keys = {u"Синіли води, гори і долини."_s,
                              u"Тягнуться до сонця і квітки, і трави, віти кучеряві, гори голубі."_s,
                              u"Лис може втратити зуби, але не апетит."_s,
                              u"Дім силою будують, а розумом скріплюють."_s};
    std::vector<Answer> answers;
    for (int k = 0; k < 4; ++k) {
        const int top = 29940 + 720 * k;
        taskLabel(f, u"Label%1"_s.arg(40 + k), kLeft, top, 9255, 255, sentences[k]);
        answerBox(f, u"Text%1"_s.arg(22 + k), kLeft, top + 300, 9015);
        answers.push_back({u"Text%1"_s.arg(22 + k), keys[k], 3});
    }

    // The graded check and its result panel.
    ResultPanel panel{{u"Command6"_s, {kLeft, 34200, 1455, 495}, u"Перевірка"_s},
                      {u"Image3"_s, {2160, 33600, 1695, 1965}},
                      {u"Label21"_s, {4080, 34080, 1455, 375}, u"Ви набрали "_s},
                      {u"Label22"_s, {5640, 33960, 615, 495}},
                      {u"Label23"_s, {6360, 34080, 375, 375}},
                      {u"Label24"_s, {6720, 34080, 2295, 375}, u"із  60 можливих"_s},
                      {u"Label25"_s, {4080, 34920, 1455, 375}, u"Оцінка"_s},
                      {u"Label26"_s, {5640, 34800, 615, 495}},
                      u"portrait_b_146x179"_s};
    panel.boxPoints = 12;
    gradedCheck(f, panel, {judgeCounts({count}), judgeAnswers(answers), judgeGrid(marks)});
    d.at(u"Command6"_s).font(boldFont().name, 9.75, Bold);
    return d;
}

} // namespace pages::topics::spolychnuk
