// The preposition graded test sheet: six option sets, two plus-mark grids under the edit lock with
// the instant plus check, twelve spellings after a worked example and a count of the prepositions
// of a text, worth 60 in all.
#include "exercise/exercise.h"
#include <algorithm>
#include "exercise/sheet.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

namespace {

// Ten sentences with thirteen prepositions: до, в, Коло, на, Край, у, край, понад, з-над, з, на, у,
// по; the nouns коло, край and кінець are not counted.
const QString kCountText =
    u"1. Стежка вела до річки. 2. Ми зайшли в тихий гай. 3. Коло старої криниці росли високі верби. "
    u"4. Діти утворили велике коло й заспівали. 5. Сорока сіла на тин і застрекотала. 6. Край дороги синіли "
    u"волошки й червоніли маки. 7. Рідний край навесні найкращий. 8. Біла хата стояла у вишневому садку, край "
    u"села. 9. Понад ставом кружляли чайки, а з-над води підіймався туман. 10. Настав кінець прогулянки: ми "
    u"повернулися з лугу на подвір'я, а там у квітнику по стеблах повзали сонечка."_s;

const int kOptionLeft = 600;
const int kLabelLeft = 6600;

// An option set of this sheet: four rows, their Index values top to bottom, the key's Index.
void optionItem(ControlRef f, int item, int top, std::vector<int> indexes, const QStringList& captions, int key)
{
    OptionItem it{item, u"Option%1"_s.arg(item), kOptionLeft, {top, top + 360, top + 720, top + 1080}, captions,
                  key, kLabelLeft};
    it.indexes = std::move(indexes);
    optionSet(f, it, Choice::LockOut, 1);
}

} // namespace

PageDesc wariant4Prujmennuk()
{
    PageDesc d(u"Wariant4_prujmennuk"_s, u"Електронний посібник. Зорелинка"_s, 10995, 7815);
    SheetFrame s;
    s.frame = {0, 0, 10815, 40365};
    s.scroll = {10620, 0, 375, 7215};
    s.scrollMax = 31767;
    s.bar = {0, 7200, 10995, 695};
    s.barBanner = u"Image2(2)"_s;
    s.barPicture = {0, 0, 11295, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command4"_s, u"Повернутися "_s, 2160, 1335, u"Testu_prujmennuk"_s},
                 {u"Command1"_s, u"Прийменник"_s, 4200, 1335, u"Prujmennuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 6240, 1335, u"Smict"_s}};
    s.heading = u"Контрольна робота. Прийменник"_s;
    s.headingAt = {3480, 120, 3975, 255};
    s.headingName = u"Label9"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Items 1 to 6: the case a preposition governs, kinds of prepositions. Each set's Index values
    // run as the sheet gives them, not from 0.
    taskLabel(f, u"Label2"_s, 240, 480, 9975, 495,
              u"1. 3 яким відмінком вживається прийменник у поданому реченні?\r\nТече вода з-під явора..."_s);
    optionItem(f, 1, 1080, {7, 6, 5, 0}, {u"3 родовим;"_s, u"зі знахідним;"_s, u"з місцевим;"_s, u"з називним."_s}, 7);
    taskLabel(f, u"Label3"_s, 240, 2640, 9975, 255, u"2. Вкажіть первинний прийменник:"_s);
    optionItem(f, 2, 3000, {7, 6, 5, 4}, {u"поза;"_s, u"над;"_s, u"задля;"_s, u"щодо."_s}, 6);
    d.at(u"n24"_s).fore(0x000000C0);
    taskLabel(f, u"Label4"_s, 240, 4560, 9975, 255, u"3. Укажіть складений прийменник:"_s);
    optionItem(f, 3, 4920, {6, 5, 3, 4}, {u"близько;"_s, u"всупереч;"_s, u"проти;"_s, u"у зв'язку з."_s}, 4);
    taskLabel(f, u"Label5"_s, 240, 6480, 9975, 255, u"4. Однозвучними з іменниками є такі прийменники:"_s);
    optionItem(f, 4, 6840, {7, 6, 5, 4},
               {u"поруч, понад, поміж, посеред;"_s, u"близько, поверх, позад, всупереч;"_s,
                u"наприкінці, з метою, під час, біля;"_s, u"коло, круг, край, протягом;"_s},
               4);
    taskLabel(f, u"Label6"_s, 240, 8400, 9975, 255, u"5. З яким відмінком завжди вживається прийменник?"_s);
    optionItem(f, 5, 8760, {7, 6, 5, 4}, {u"З родовим;"_s, u"з орудним;"_s, u"з місцевим;"_s, u"зі знахідним."_s}, 5);
    taskLabel(f, u"Label7"_s, 240, 10320, 9975, 255,
              u"6. З яким відмінком вживається прийменник у поданому реченні?"_s);
    taskLabel(f, u"Label8"_s, 600, 10680, 9615, 255, u"Шумить і шепоче, і тривожить зрадливий дощ із-за кутка. "_s, kBlue);
    optionItem(f, 6, 11040, {6, 3, 5, 4}, {u"Називний;"_s, u"знахідний;"_s, u"родовий;"_s, u"орудний. "_s}, 5);

    // Items 7 and 8: matching grids, one key cell a row.
    taskLabel(f, u"Label1"_s, 240, 12600, 9975, 495,
              u"7. З'ясуйте, у  якому відмінку вжито прийменники зі словами, до яких вони відносяться."_s);
    int top = matching(f, {13200, 3480,
                           {u"1.   у родовому;"_s, u"2.   у знахідному;"_s, u"3.   в орудному;"_s, u"4.   у місцевому."_s},
                           {u"А.   Дорога гадюкою  звилася вздовж потоку."_s, u"Б.   Хлюпочуться качаточка поміж осокою."_s,
                            u"В.   Повільно побрів він через усе село."_s, u"Г.   На обрії показалась хмара."_s},
                           {255, 255, 255, 255}, 1, {{1}, {3}, {2}, {4}}, 2});
    taskLabel(f, u"Label26"_s, 240, top + 360, 9975, 495,
              u"8. З'ясуйте, які прийменники (похідні чи непохідні) вжито у словосполученні."_s);
    top = matching(f, {top + 960, 6720,
                       {u"1.   прийменники непохідні;"_s, u"2.   прийменник похідний від іменника;"_s,
                        u"3.   прийменники похідні  від прислівника;"_s,
                        u"4.   прийменник похідний, утворений словосполученням двох непохідних прийменників."_s},
                       {u"А.   коло річки;"_s, u"Б.   близько водосховища;"_s, u"В.   для нас, у місті;"_s, u"Г.   з-під землі."_s},
                       {255, 255, 255, 495}, 17, {{3}, {1}, {2}, {4}}, 2});

    // Item 9: spellings after a worked example, judged by the graded check.
    top += 360;
    taskLabel(f, u"Label46"_s, 240, top, 9975, 255,
              u"9. Запишіть правильно прийменники з іменниками і прислівники за зразком."_s);
    top += 480;
    taskLabel(f, u"Label36"_s, kOptionLeft, top, 3375, 255, u"с/під/лоба"_s);
    workedExample(f, u"Text33"_s, 4200, top, 3255, u"спідлоба"_s).font(boldFont().name, 9.75, Bold);
    const QStringList prompts = {u"з/під/брови"_s, u"з/переляку"_s, u"з/перед/носа"_s, u"з/над/хмар"_s,
                                 u"с/просоння"_s, u"з/поміж/приятелів"_s, u"з/початку/розповіді"_s,
                                 u" почати все с/початку"_s, u"з/приводу/повідомлення"_s, u"з/боку батьків"_s,
                                 u"с/позаранку"_s, u"з/ненацька"_s};
    const QStringList keys = {u"з-під брови"_s, u"з переляку"_s, u"з-перед носа"_s, u"з-над хмар"_s,
                              u"спросоння"_s, u"з-поміж приятелів"_s, u"з початку розповіді"_s,
                              u"почати все спочатку"_s, u"з приводу повідомлення"_s, u"з боку батьків"_s,
                              u"спозаранку"_s, u"зненацька"_s};
    std::vector<Prompt> rows;
    for (int k = 0; k < 12; ++k) {
        top += 420;
        rows.push_back({prompts[k], kOptionLeft, top, u"Text%1"_s.arg(34 + k), 4200, top, 3255, keys[k], 3, 3375,
                        u"Label%1"_s.arg(47 + k)});
    }
    std::vector<Answer> spellings = promptedAnswers(f, rows);
    std::reverse(spellings.begin(), spellings.end());  // the check judges them from the last up

    // Item 10: the prepositions of ten sentences counted; the right count shows a folk saying.
    top += 720;
    taskLabel(f, u"Label59"_s, 240, top, 9975, 735,
              u"10. Прочитайте речення, підрахуйте прийменники. Якщо ви правильно напишете кількість, то прочитаєте "
              u"народну мудрість."_s);
    top += 840;
    f.label(u"Label60"_s, kOptionLeft, top, 9615, 1335).caption(kCountText).font(u"MS Sans Serif"_s, 9.75).transparent();
    top += 1440;
    f.textBox(u"Text46"_s, kOptionLeft, top, 615, 375).font(u"MS Sans Serif"_s, 12, Bold).centred();
    rewardLabel(f, u"p101"_s, 1440, top + 60, 4095, 255, u"Вік живи — вік учись."_s, kBlue);
    verdictLabel(f, u"n101"_s, 1440, top + 60, Verdict::Wrong);
    const CountAnswer count{u"Text46"_s, u"13"_s, u"p101"_s, u"n101"_s, false, 2};

    // The graded check and its result panel.
    ResultPanel panel{{u"Command5"_s, {1200, 37560, 1575, 495}, u"Перевірка"_s},
                      {u"Image1"_s, {3000, 36840, 1695, 1845}},
                      {u"Label61"_s, {4920, 37200, 1455, 375}, u"Ви набрали"_s},
                      {u"Label62"_s, {6480, 37080, 615, 495}},
                      {u"Label63"_s, {7200, 37200, 375, 255}},
                      {u"Label64"_s, {7560, 37200, 2295, 375}, u"із 60 можливих."_s},
                      {u"Label65"_s, {4920, 38040, 1455, 375}, u"Оцінка"_s},
                      {u"Label66"_s, {6480, 37920, 615, 495}},
                      u"portrait_b_146x179"_s};
    panel.boxPoints = 12;
    panel.unitPoints = 9.75;
    gradedCheck(f, panel, {judgeCounts({count}), judgeAnswers(spellings)});
    return d;
}

} // namespace pages::topics::prujmennuk
