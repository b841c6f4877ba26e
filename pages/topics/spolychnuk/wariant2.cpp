// Conjunction practice sheet "Варіант 1": six free option sets on the classes and the writing of
// conjunctions, two items of statements to tick, and a text of seven sentences with three matching
// grids, each under its own strict check, and a free option set on its punctuation.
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
const int kWidth = 9255;

// One matching grid of item 9: columns the sentences 1 to 7, rows the classes of its statements.
struct Matching {
    QStringList rowHeadNames, colHeadNames;
    std::vector<std::vector<int>> keys;
    int firstBox;
    QString button;
};

// Lays the grid out at top with its check button at the right of its last row; returns the Top a
// gap below it.
int matchingGrid(ControlRef f, int top, const Matching& m)
{
    GridTable grid{kLeft, top};
    grid.rowHeads = QStringList{u"А"_s, u"Б"_s, u"В"_s, u"Г"_s}.mid(0, m.rowHeadNames.size());
    grid.colHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    grid.rowHeadNames = m.rowHeadNames;
    grid.colHeadNames = m.colHeadNames;
    grid.keys = m.keys;
    grid.firstBox = m.firstBox;
    grid.check = PlusCheck::Strict;
    grid.lock = PlusLock::None;
    grid.button = m.button;
    plusGrid(f, grid);
    const int rows = int(m.rowHeadNames.size());
    checkButton(f, m.button, kLeft + 8 * 600 + 360, top + rows * 480 + 60, 1575);
    return top + (rows + 1) * 480 + 240;
}

} // namespace

PageDesc wariant2Spolychnuk()
{
    PageDesc d(u"Wariant2_spolychnuk"_s, u"Електронний посібник. Зорелинка"_s, 10425, 7200);
    SheetFrame s;
    s.frame = {0, 360, 10215, 39835};
    s.scroll = {10080, 0, 375, 6615};
    s.stripWidth = 10095;
    s.stripBanners = {u"Image2(2)"_s, u"Image2(0)"_s};
    s.secondBannerLeft = 4080;
    s.bar = {0, 6600, 10455, 615};
    s.barBanner = u"Image2(1)"_s;
    s.barPicture = {0, 0, 11415, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command5"_s, u"Повернутися "_s, 1680, 1575, u"Testu_spolychnuk"_s},
                 {u"Command3"_s, u"Сполучник"_s, 3960, 1575, u"Spolychnuk"_s},
                 {u"Command4"_s, u"Зміст"_s, 6240, 1575, u"Smict"_s}};
    s.heading = u"Варіант 1. Сполучник"_s;
    s.headingAt = {3720, 120, 3015, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Items 1 to 6: free option sets.
    const auto item = [&](int n, const QString& label, int top, int height, const QString& task, int key,
                          QStringList captions, std::vector<int> heights = {}) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        return optionTask(f, {label, top, kWidth, height, task}, it, Choice::Free) + 240;
    };
    int top = item(1, u"Label2"_s, 600, 255, u"1. Усі сполучники за будовою є складеними в рядку:"_s, 2,
                   {u"щоб, якби, та;"_s, u"нібито, й, бо;"_s, u"тому що, тимчасом як, для того щоб;"_s,
                    u"зате, або, незважаючи на те що."_s});
    top = item(2, u"Label3"_s, top, 255, u"2. За способом уживання в реченні сполучники бувають:"_s, 2,
               {u"одиничними — складеними;"_s, u"простими — складними — складеними;"_s,
                u"одиничними — повторюваними — парними;"_s, u"повторюваними — складними."_s});
    top = item(3, u"Label4"_s, top, 255, u"3. Усі сполучники є розділовими в рядку:"_s, 1,
               {u"чи, якщо, але;"_s, u"або, чи, то... то;"_s, u"а, що, тому що;"_s, u"й, зате, але."_s});
    top = item(4, u"Label9"_s, top, 255, u"4. Сполучники підрядності вжито в рядку:"_s, 1,
               {u"але, однак, не то — не то;"_s, u"ніби, оскільки, аби;"_s, u"й, та, дарма що;"_s,
                u"проте, чи, як — так."_s});
    top = item(5, u"Label14"_s, top, 255, u"5. Позначте рядок, у якому всі сполучники записано неправильно:"_s, 2,
               {u"тож, отож, дарма що;"_s, u"після того як, наче, утім."_s, u"неначеб-то, як би, колиб;"_s,
                u"не зважаючи на те що, або що, дарма що;"_s});
    top = item(6, u"Label19"_s, top, 495,
               u"6. Позначте речення, у якому сполучник служить для поєднання частин складного речення."_s, 1,
               {u"Шлях пролягав полями, через ліси і зарослі, бори і хащі."_s,
                u"Одцвітали яблуні, і тьмяні пахощі насичували повітря."_s,
                u"Тут і ножиці, і шило, закрутка, пилочка, вилочка і кілька різноманітних ножів."_s,
                u"А з тобою будемо вічними і ми, діти твої, на розкішних і безкінечних берегах твоїх."_s},
               {255, 255, 495, 495});

    // Items 7 and 8: statements to tick.
    taskLabel(f, u"Label5"_s, kLeft, top, kWidth, 255, u"Завдання з кількома правильними відповідями"_s);
    taskLabel(f, u"Label6"_s, kLeft, top + 360, kWidth, 255, u"7. Укажіть ряди сполучників, які мають однакову будову:"_s);
    top += 720;
    checkBoxes(f, {7, 1, kLeft, 6480, kLabelLeft,
                   {{u"немовбито, щоб, проте, якби, неначебто;"_s, top, true},
                    {u"мовби, якби, то-то, і, ані-ані;"_s, top + 360, false},
                    {u"зате, проте, однак, але, тому що;"_s, top + 720, false},
                    {u"тому що, через те що, незважаючи на те що, так що, не тільки а й."_s, top + 1080, true, 495},
                    {u"однак, але, й, та, бо, що;"_s, top + 1680, true},
                    {u"аби, як, мов, наче, ніби."_s, top + 2040, true}}});
    top += 2640;
    taskLabel(f, u"Label7"_s, kLeft, top, kWidth, 255, u"8. Укажіть речення, де слово \"якби\" потрібно писати разом:"_s);
    top += 360;
    checkBoxes(f, {8, 7, kLeft, 6480, kLabelLeft,
                   {{u"Як/би я тепер хотіла у мале човенце сісти..."_s, top, false},
                    {u"Як/би ти не знав багато, а більше за всіх не знатимеш."_s, top + 360, false},
                    {u"Як/би не ви, джерела поміж трав, я б від черствої спраги умирав."_s, top + 720, true, 495},
                    {u"Як/би прожить мені сто літ, пішов би в мандри в білий світ. "_s, top + 1320, true, 495},
                    {u"Як/би не було хмар, ми й не знали б ціни сонцю."_s, top + 1920, true},
                    {u"Як би березень не кривився, а весною пахне."_s, top + 2280, false}}});
    top += 2880;

    // Item 9: a text of seven sentences, three matching grids and a question on its punctuation.
    taskLabel(f, u"Label8"_s, kLeft, top, kWidth, 255,
              u"9. Прочитайте текст і позначте відповіді на завдання 1 - 3 знаком +. "_s);
    f.image(u"Image1"_s, kLeft, top + 360, 7815, 2565).picture(u"spolychnuk_lito"_s).stretch();
    top += 360 + 2565 + 240;

    taskLabel(f, u"Label10"_s, kLeft, top, kWidth, 495,
              u"1) . Установіть відповідність між номерами речень зі сполучниками та групами сполучників за "
              u"значеннями:"_s);
    top += 600;
    const QStringList meanings = {u"А.      сурядний, єднальний;"_s, u"Б.     сурядний, протиставний;"_s,
                                  u"В.    сурядний, розділовий;"_s, u"Г.    підрядний."_s};
    const QStringList meaningNames = {u"Label12"_s, u"Label13"_s, u"Label15"_s, u"Label16"_s};
    for (int r = 0; r < 4; ++r)
        taskLabel(f, meaningNames[r], kLeft, top + 300 * r, 4815, 255, meanings[r]);
    top = matchingGrid(f, top + 1260,
                       {{u"Label17"_s, u"Label23"_s, u"Label39"_s, u"Label31"_s},
                        {u"Label47"_s, u"Label43"_s, u"Label46"_s, u"Label41"_s, u"Label44"_s, u"Label38"_s, u"Label42"_s},
                        {{2, 5, 6}, {7}, {3}, {1, 2, 4, 5, 6, 7}},
                        1,
                        u"Command1"_s});

    taskLabel(f, u"Label49"_s, kLeft, top, kWidth, 495,
              u"2. Установіть відповідність між номерами речень зі сполучниками та групами сполучників за способом "
              u"їх уживання:"_s);
    top += 600;
    const QStringList uses = {u"А.   одиничні;"_s, u"Б.   повторювані;"_s, u"В.    парні."_s};
    for (int r = 0; r < 3; ++r)
        taskLabel(f, u"Label%1"_s.arg(50 + r), kLeft, top + 300 * r, 4815, 255, uses[r]);
    top = matchingGrid(f, top + 960,
                       {{u"Label37"_s, u"Label48"_s, u"Label45"_s},
                        {u"Label40"_s, u"Label22"_s, u"Label33"_s, u"Label32"_s, u"Label30"_s, u"Label27"_s, u"Label26"_s},
                        {{1, 2, 4, 5, 7}, {3, 6}, {6}},
                        29,
                        u"Command2"_s});

    taskLabel(f, u"Label53"_s, kLeft, top, kWidth, 495,
              u"3. Установіть відповідність між номерами речень зі сполучниками та видами сполучників за будовою:"_s);
    top += 600;
    taskLabel(f, u"Label54"_s, kLeft, top, 2175, 255, u"А.     прості;"_s);
    taskLabel(f, u"Label55"_s, kLeft + 2400, top, 2175, 255, u"Б.     складні;"_s);
    taskLabel(f, u"Label56"_s, kLeft + 4800, top, 2175, 255, u"В.     складені."_s);
    top = matchingGrid(f, top + 360,
                       {{u"Label35"_s, u"Label20"_s, u"Label21"_s},
                        {u"Label29"_s, u"Label25"_s, u"Label36"_s, u"Label28"_s, u"Label18"_s, u"Label24"_s, u"Label34"_s},
                        {{1, 2, 4, 5, 6, 7}, {2, 6}, {3, 5, 7}},
                        50,
                        u"Command6"_s});

    OptionItem punctuation{99, u"Option7"_s, kLeft, {}, {u"1 і 2;"_s, u"3 і 4;"_s, u"3,  5,  6;"_s, u"1 і 7. "_s}, 2,
                           kLabelLeft};
    optionTask(f, {u"Label57"_s, top, kWidth, 255,
                   u"4. Допущені пунктуаційні помилки в реченнях (за попереднім текстом):"_s},
               punctuation, Choice::Free);
    return d;
}

} // namespace pages::topics::spolychnuk
