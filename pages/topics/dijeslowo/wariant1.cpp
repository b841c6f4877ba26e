// Practice sheet "Варіант 1" of the verb: seven free option sets (three of them with gaps in their
// Index values), two items of verdict check boxes, a grid of speech styles judged once by the
// marked-only check, twelve prefixes to write in, and a count of past-tense verbs with its saying.
#include <map>

#include "exercise/exercise.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 6960;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr std::uint32_t kDarkGreen = 0x00008000;

int optionItem(ControlRef f, int item, int top, const QString& label, const QString& heading, QStringList captions,
               int key, std::vector<int> indexes = {}, int headingHeight = 255)
{
    exercise::OptionItem it{item, u"Option"_s + QString::number(item), kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.naming = exercise::Naming::Long;
    it.indexes = std::move(indexes);
    return exercise::optionTask(f, {label, top, 7815, headingHeight, heading, kLeft}, it, exercise::Choice::Free) + 240;
}

int optionSets(ControlRef f)
{
    int top = 960;
    top = optionItem(f, 1, top, u"Label14"_s, u"1. Укажіть правильне твердження:"_s,
                     {u" дієслово - це головна частина мови;"_s, u"дієслово - це самостійна частина мови;"_s,
                      u"дієслово - це незалежна частина мови;"_s, u"дієслово - це службова  частина мови. "_s},
                     2, {0, 2, 3, 4});
    top = optionItem(f, 2, top, u"Label2"_s, u"2. Укажіть рядок, у якому всі слова - дієслова:"_s,
                     {u"читати, читання, читаючи, прочитаний;"_s, u"сум, сумувати, сумно, сумуючи. "_s,
                      u"думати, мислиш, розмірковуєте, подумають;"_s, u" синіти, посиніти, синь, посинілий;"_s},
                     2);
    top = optionItem(f, 3, top, u"Label4"_s, u"3. Укажіть рядок, у якому всі дієслова утворюють видові пари:"_s,
                     {u"їхати, принести, постріляти;"_s, u"сіли, писала, розмовляти;"_s,
                      u"говорили, розслідували, розговоритися;"_s, u"поважав, налітався, адресував."_s},
                     1, {1, 2, 3, 4});
    top = optionItem(f, 4, top, u"Label5"_s, u"4. Неозначена форма дієслова відповідає на питання:"_s,
                     {u"що робити?, що робив?, що робить?, що буде робити?"_s, u"що робити?, що зробити?"_s,
                      u"що робитиме?"_s, u"що зробити?, що зробив?, що зробить?"_s},
                     1);
    top = optionItem(f, 5, top, u"Label6"_s,
                     u" 5. У реченні \"У будь-якій сфері спілкування необхідно дбати про культуру мовлення\" "
                     u"неозначена форма виступає:"_s,
                     {u"підметом;"_s, u"обставиною;"_s, u"присудком; "_s, u"додатком;"_s}, 2, {}, 495);
    top = optionItem(f, 6, top, u"Label3"_s, u"6. Особовими називаються такі дієслова, які:"_s,
                     {u"вказують на приналежність особі;"_s, u"змінюються тільки за особами;"_s,
                      u"означають реальну дію, яка виконується певною особою;"_s, u"називають особу."_s},
                     2);
    top = optionItem(f, 7, top, u"Label7"_s, u"7. Усі дієслова належать до особових у рядку:"_s,
                     {u"пишуть, читати, мріючи;"_s, u"співає, малював, сказаний."_s, u"думає, говорить, писатиме;"_s,
                      u"читають, мріяв, прочитаний;"_s},
                     5, {0, 2, 5, 1});
    return top;
}

int checkBoxItems(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label9"_s, kLeft, top, 6000, 255, u" Завдання з кількома правильними відповідями"_s,
                        exercise::kBlue);
    const auto item = [&f](int number, const QString& label, int top, const QString& heading, int firstBox,
                           std::vector<exercise::Statement> rows) {
        return exercise::checkTask(f, {label, top, 9135, 255, heading, kLeft},
                                          {number, firstBox, kOptionLeft, kLabelLeft - kOptionLeft - 120, kLabelLeft, std::move(rows)}, 105);
    };
    top = item(8, u"Label10"_s, top + 360, u"8. Укажіть ряди, де всі дієслова доконаного виду:"_s, 1,
               {{u"Розхвилювалися, прослуховуємо, захищаю, принесли, віднесуть."_s, 0, false},
                {u"Проллється, розіб'є, задзвонять, заплакав, побігли."_s, 0, true},
                {u"Сказати, доглянути, зацвісти, подивився, засміялась."_s, 0, true},
                {u"Забудеться, цікавиться, зацікавляться, пробурчав, планувати."_s, 0, false},
                {u"Обмежимо, загориться, зрозуміти, дописали, викосили."_s, 0, true},
                {u"Холоднішає, зрадію, буду радіти, натанцюватися, зліпити."_s, 0, false, 255, -1, -1, {}, u"n87"_s}});
    // The wrong statements of item 8 say "помилка", the last one with a trailing blank.
    for (const QString& id : {u"n81"_s, u"n84"_s})
        d.at(id).caption(exercise::captionOf(exercise::Verdict::Error));
    d.at(u"n87"_s).caption(exercise::captionOf(exercise::Verdict::Error) + u' ');
    return item(9, u"Label11"_s, top, u"9. Укажіть речення, де вжито безособові дієслова:"_s, 7,
                {{u"Гостро пахло дубовим молодняком."_s, 0, true},
                 {u"Сіно пахло літом, теплом, сонцем."_s, 0, false},
                 {u"Радісним почуванням охопило душу."_s, 0, true},
                 {u"Ти не в змозі охопити всіх своєю увагою."_s, 0, false},
                 {u"Учора було трохи повернуло на відлигу."_s, 0, true},
                 {u"Авто звернуло ліворуч і раптово зупинилося."_s, 0, false}});
}

int stylesGrid(ControlRef f, int top)
{
    // The verb in the heading shows in blue: a blue label holds it in its gap.
    auto heading = exercise::taskLabel(f, u"Label12"_s, kLeft, top, 6615, 495, QString());
    const std::vector<exercise::Gap> verb = exercise::cutGaps(
        heading, u"10. Установіть відповідність між реченнями з формами дієслова [діставати] і стилями мовлення, "
                 u"у яких їх ужито."_s);
    const exercise::Gap& g = verb.front();
    exercise::wordLabel(f, u"Label13"_s, g.at.left, g.at.top, g.at.width, g.at.height, g.target, true, exercise::kBlue)
        .centred();
    exercise::taskLabel(f, u"Label1"_s, 7320, top, 2895, 495, u"Правильну відповідь позначте знаком  +"_s,
                        exercise::kRed);
    const int lines = top + 600;
    exercise::matchingLists(f, {kOptionLeft, lines, 6480, 10200,
                                {u"А.    З морської води дістають сіль, магній."_s, u"Б.    Вони вже мене дістали."_s,
                                 u"В.    У неї й снігу зимою не дістанеш."_s,
                                 u"Г.    Країна нарешті дістала історичний шанс змінити своє майбутнє на краще."_s},
                                {u"1.   Розмовний стиль."_s, u"2.    Художній стиль."_s, u"3.    Науковий стиль."_s,
                                 u"4.    Публіцистичний."_s, u"5.     Офіційно-діловий."_s},
                                {u"Label15"_s, u"Label16"_s, u"Label17"_s, u"Label18"_s},
                                {u"Label19"_s, u"Label20"_s, u"Label21"_s, u"Label22"_s, u"Label23"_s},
                                360, 255, u"Line1"_s});
    // The last sentence takes two lines.
    f.page().at(u"Label18"_s).desc().height = 495;
    const int table = lines + 1920;
    exercise::GridTable t{kOptionLeft, table, 600, 480, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                          {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
                          {u"Label24"_s, u"Label29"_s, u"Label31"_s, u"Label28"_s},
                          {u"Label27"_s, u"Label26"_s, u"Label30"_s, u"Label25"_s, u"Label32"_s},
                          {{3}, {1}, {2}, {4}}};
    t.check = exercise::PlusCheck::MarkedOnly;
    t.lock = exercise::PlusLock::None;
    t.button = u"Command6"_s;
    exercise::plusGrid(f, t);
    // Beside row Г.
    exercise::checkButton(f, u"Command6"_s, kOptionLeft + 600 * 6 + 480, table + 480 * 4 + 60, 1455);
    return table + 480 * 5 + 480;
}

int prefixes(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label33"_s, kLeft, top, 9135, 495,
                        u"11. Впишіть у віконечка префікси (з-, зі-, с-), утворіть нові дієслова. Префікси пишемо з "
                        u"малої літери."_s);
    // Per line, three pairs of a prefix box with its key and a verb box with its verb. The verb box
    // Text44 holds the verb without the prefix its box asks for.
    const struct {
        int prefix;
        QString key, verb;
    } pairs[] = {
        {21, u"с"_s, u"питати"_s},  {23, u"зі"_s, u"гріти"_s},  {25, u"с"_s, u"творити"_s},
        {27, u"зі"_s, u"ставити"_s}, {29, u"зі"_s, u"пхнути"_s}, {31, u"с"_s, u"палити"_s},
        {33, u"з"_s, u"цідити"_s},   {35, u"зі"_s, u"гнути"_s},  {37, u"с"_s, u"хвалити"_s},
        {39, u"с"_s, u"палити"_s},   {41, u"зі"_s, u"скочити"_s}, {43, u"с"_s, u"формувати"_s},
    };
    std::map<int, QString> keys;
    for (int i = 0; i < 12; ++i) {
        const int row = top + 600 + 480 * (i / 3), left = kOptionLeft + 3120 * (i % 3);
        exercise::answerBox(f, u"Text%1"_s.arg(pairs[i].prefix), left, row, 615, 375).back(kLightCyan);
        f.textBox(u"Text%1"_s.arg(pairs[i].prefix + 1), left + 735, row, 1935, 375)
            .text(pairs[i].verb)
            .back(0x00FFFFFF)
            .font(exercise::boldFont().name, exercise::boldFont().points, exercise::boldFont().style);
        keys[pairs[i].prefix] = pairs[i].key;
    }
    std::vector<exercise::Answer> answers;
    for (int n : {43, 41, 39, 37, 35, 33, 31, 29, 21, 23, 25, 27})
        answers.push_back({u"Text%1"_s.arg(n), keys[n]});
    const int below = top + 600 + 480 * 4;
    exercise::checkButton(f, u"Command4"_s, kOptionLeft, below, 1455, u"Превірити"_s);
    exercise::wire(d, exercise::FillIn{u"Command4"_s, answers, {}, {}});
    return below + 720;
}

void pastTense(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label34"_s, kLeft, top, 9135, 495,
                        u"12. Скільки дієслів минулого часу вжито у реченнях? Якщо правильно напишите, то прочитаєте "
                        u"мудрий вислів."_s);
    exercise::taskLabel(f, u"Label35"_s, kOptionLeft, top + 600, 8535, 2655,
                        u"1. Уранці ми вирушили до лісу. 2. Сонце піднялося над полем, і роса засяяла на траві. "
                        u"3. Дорогою діти збирали суниці й співали пісень. 4. Біля старого дуба ми зупинилися й "
                        u"відпочили. 5. Дідусь розповів нам, як колись тут шумів густий бір. 6. Раптом із кущів "
                        u"вискочив заєць і помчав галявиною. 7. Ми довго дивилися йому вслід і сміялися. 8. Увечері "
                        u"ми повернулися додому, повечеряли, а потім мама читала нам казку, і ми швидко заснули."_s);
    const int line = top + 600 + 2655 + 120;
    exercise::answerBox(f, u"Text45"_s, 1080, line, 735, 420).fore(exercise::kBlue).font(u"MS Sans Serif"_s, 12, Bold).centred();
    exercise::rewardLabel(f, u"p121"_s, 1920, line + 60, 7815, 255, u" Читай змолоду - пригодиться на старість."_s,
                          kDarkGreen);
    exercise::verdictLabel(f, u"n121"_s, 2160, line + 60, exercise::Verdict::Wrong);
    exercise::checkButton(f, u"Command5"_s, 1080, line + 600, 1455, u"Превірити"_s);
    exercise::wire(d, exercise::CountCheck{exercise::CountTrigger::Button, u"Command5"_s,
                                           {{u"Text45"_s, u"17"_s, u"p121"_s, u"n121"_s}}});
}

} // namespace

PageDesc wariant1Dijeslowo()
{
    PageDesc d(u"Wariant1_Dijeslowo"_s, u"Електронний посібник. Зорелинка"_s, 10875, 7470);
    d.background(exercise::kSheetBack);
    exercise::SheetFrame s;
    s.frame = {0, 0, 10875, 39850};
    s.scroll = {10500, 0, 375, 6840};
    s.scrollMax = 31767;
    s.bar = {0, 6840, 10875, 615};
    s.barPicture = {0, 0, 10815, 615};
    s.barBanner = u"Image4"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися"_s, 1680, 1455, u"Testu_dijeslowo"_s},
                 {u"Command2"_s, u"Дієслово"_s, 3720, 1455, u"Dijeslowo"_s},
                 {u"Command3"_s, u"Зміст"_s, 5760, 1455, u"Smict"_s}};
    s.heading = u"Варіант 1. Дієслово"_s;
    s.headingName = u"Label8"_s;
    s.headingAt = {3960, 480, 2415, 255};
    auto f = exercise::testSheet(d, s);
    // The banners and the picture scroll with the frame.
    f.image(u"Image2"_s, 0, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image3"_s, 4845, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image1"_s, 8280, 840, 2115, 3975).picture(u"owl_books_205x401"_s).stretch();
    int top = optionSets(f);
    top = checkBoxItems(d, f, top);
    top = stylesGrid(f, top);
    top = prefixes(d, f, top);
    pastTense(d, f, top);
    return d;
}

} // namespace pages::topics::dijeslowo
