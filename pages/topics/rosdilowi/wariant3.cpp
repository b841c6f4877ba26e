// Practice sheet "Варіант 2" of the punctuation revision: six option sets with lock-out, two
// matching grids each judged once by the marked-only grid check, and six sentences to write out
// with their dashes, checked with an answer reveal.
#include "exercise/exercise.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 8760;

// Items 1 to 6, each its heading with its four options under it; returns the Top below.
int optionItem(ControlRef f, int item, int top, const QString& label, const QString& heading, QStringList captions,
               int key, std::vector<int> heights = {})
{
    exercise::OptionItem it{item, u"Option"_s + QString::number(item), kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.heights = std::move(heights);
    return exercise::optionTask(f, {label, top, 9615, 255, heading, kLeft}, it, exercise::Choice::LockOut) + 240;
}

int optionSets(ControlRef f)
{
    int top = 960;
    top = optionItem(f, 1, top, u"Label2"_s, u"1. Укажіть речення із звертанням: (розділові знаки пропущені)."_s,
                     {u"Місяць яснесенький Промінь тихесенький Кинув на нас."_s,
                      u"Летять мої лелеки чорноброві навстріч твоїм русявим журавлям. "_s,
                      u"І от натомлені притихлою ходою вони вертаються. "_s, u"Спи ж ти малесенький пізній-бо час."_s},
                     3);
    top = optionItem(f, 2, top, u"Label3"_s, u"2. Укажіть речення, в якому правильно виділене звертання:"_s,
                     {u"А може, зараз ти не в полі любий, а десь у теплому гостиннім домі."_s,
                      u"Ой не плач, моє серце, ой цить!"_s, u"Принеси мені сину водички."_s,
                      u"О, дні зими, зливайтесь в день один!  Хай непомітно час для мене лине!"_s},
                     1);
    top = optionItem(f, 3, top, u"Label4"_s,
                     u"3. Позначте речення, в якому потрібно поставити тире між підметом і присудком:"_s,
                     {u"Журавлі летять, курличуть."_s, u"Учні працюють добре."_s, u"Сумління найкращий порадник."_s,
                      u"Дівчата  принесли в школу квіти."_s},
                     2);
    top = optionItem(f, 4, top, u"Label5"_s,
                     u"4. Позначити речення, в якому правильно поставлені розділові знаки при прямій мові:"_s,
                     {u"\"Мамо, - питаю, - то льони цвітуть?\""_s,
                      u"Старий учитель казав нам, що історію творитимуть саме діти."_s,
                      u"Батько запитав - \"Ким ти хочеш стати?\""_s,
                      u"\"Три біди є у людини - смерть, старість і погані діти: говорить українська мудрість\""_s},
                     0, {255, 255, 255, 435});
    top = optionItem(f, 5, top, u"Label6"_s, u"5. У якому реченні немає вставного слова?"_s,
                     {u"Мабуть нема уже на світі правди! "_s,
                      u"На щастя Федько не може чути ніяких порад і щасливо добирається до берега."_s,
                      u"Доброго кажуть дожити треба, а лихе само прийде."_s, u"О земле велетнів роди!"_s},
                     3);
    top = optionItem(f, 6, top, u"Label7"_s, u"6. Позначте речення, у якому пропущено кому між однорідними членами."_s,
                     {u"Буде дощ і туман  і роса ."_s, u"Впіймав не впіймав, а погнатися можна."_s,
                      u"Ясні, охоплені багрянцем гори стояли до самого небокраю ."_s,
                      u"Все частіше то там, то тут чувся веселий сміх ."_s},
                     0);
    return top;
}

int grids(ControlRef f, int top)
{
    Matching seven{{u"Label8"_s, u"7. Чим ускладнені речення?"_s},
                   {{u"Label9"_s, u"1.  Вставними словами."_s},
                    {u"Label10"_s, u"2.   Звертанням."_s},
                    {u"Label11"_s, u"3.   Однорідними означеннями."_s},
                    {u"Label12"_s, u"4.   Однорідними присудками."_s}},
                   {{u"Label13"_s, u"А.  Рідна мати моя, ти ночей недоспала."_s},
                    {u"Label14"_s, u"Б.   Враження дитинства дорогі і пам'ятні."_s},
                    {u"Label15"_s, u"В.  Річка синіє, зітхає, сміється."_s},
                    {u"Label16"_s, u"Г.   Українська мова, безперечно, належить до сім'ї слов'янських мов."_s}},
                   {u"Label32"_s, u"Правильну відповідь позначте знаком +."_s},
                   {u"Label17"_s, u"Label26"_s, u"Label24"_s, u"Label19"_s},
                   {u"Label20"_s, u"Label25"_s, u"Label22"_s, u"Label21"_s},
                   {{4}, {1}, {2}, {3}},
                   1,
                   u"Command3"_s};
    seven.top = top;
    seven.across = 720;
    top = matchingItem(f, seven);
    Matching eight{{u"Label27"_s, u"8.  З'ясуйте будову речень, поданих у прикладах."_s},
                   {{u"Label28"_s, u"1.  Речення з однорідними членами без узагальнюючих слів."_s},
                    {u"Label29"_s, u"2.  Просте речення з узагальнюючим словом при однорідних членах."_s},
                    {u"Label30"_s, u"3.  Просте речення без однорідних членів."_s},
                    {u"Label31"_s, u"4.   Складне речення."_s}},
                   {{u"Label33"_s, u"А.  Шелестить пожовкле листя по діброві."_s},
                    {u"Label34"_s, u"Б.  Я живу, борюсь, творю для людей."_s},
                    {u"Label35"_s, u"В.  Навчитися можна всьому: твердості, терпінню, мужності."_s},
                    {u"Label36"_s, u"Г.   Українці любили ластівку, вони вважали її Божою пташкою."_s}},
                   {u"Label44"_s, u"Правильну відповідь позначте знаком +. "_s},
                   {u"Label23"_s, u"Label18"_s, u"Label43"_s, u"Label38"_s},
                   {u"Label41"_s, u"Label40"_s, u"Label39"_s, u"Label37"_s},
                   {{2}, {3}, {1}, {4}},
                   17,
                   u"Command4"_s};
    eight.top = top;
    return matchingItem(f, eight);
}

void dashes(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label42"_s, kLeft, top, 9615, 255,
                        u"9. Запишіть речення, вставляючи пропущені розділові знаки."_s);
    const QString rows[][4] = {
        {u"Label45"_s, u"Найбільше багатство здоров'я."_s, u"Text33"_s, u"Найбільше багатство - здоров'я."_s},
        {u"Label46"_s, u"Сумління найкращий порадник. "_s, u"Text34"_s, u"Сумління - найкращий порадник."_s},
        {u"Label47"_s, u"Риба  вода ягода  трава а хліб  усьому голова."_s, u"Text35"_s,
         u"Риба - вода, ягода - трава, а хліб - усьому голова."_s},
        {u"Label48"_s, u"Яке то щастя шматок хліба  !"_s, u"Text36"_s, u"Яке то щастя - шматок хліба!"_s},
        {u"Label49"_s, u"Завдання молоді  вчитися ."_s, u"Text37"_s, u"Завдання молоді - вчитися."_s},
        {u"Label50"_s, u"Хімія наука про будову речовин."_s, u"Text38"_s, u"Хімія - наука про будову речовин."_s},
    };
    std::vector<exercise::Prompt> prompts;
    top += 480;
    for (const auto& r : rows) {
        prompts.push_back({r[1], kOptionLeft, top, r[2], kOptionLeft, top + 300, 5415, r[3], 0, 5415, r[0]});
        top += 840;
    }
    const std::vector<exercise::Answer> answers = exercise::promptedAnswers(f, prompts);
    const Font plain;
    for (const auto& r : rows) {
        d.at(r[0]).font(plain.name, plain.points, plain.style);
        d.at(r[2]).desc().height = 405;
    }
    exercise::checkButton(f, u"Command5"_s, kOptionLeft, top, 1455);
    exercise::revealButton(f, u"Command6"_s, 2400, top, 2055, u"Правильна відповідь"_s);
    QStringList keys;
    for (int i = 0; i < 6; ++i)
        keys << QString::number(i + 1) + u". "_s + rows[i][3];
    exercise::answersLabel(f, u"Label51"_s, 6360, top - 2400, 4455, 1935, keys.join(u' ') + u' ', exercise::kBlue);
    exercise::wire(d, exercise::FillIn{u"Command5"_s, answers, u"Command6"_s, u"Label51"_s});
}

} // namespace

PageDesc wariant3Rosdilowi()
{
    PageDesc d(u"Wariant3_Rosdilowi"_s, u"Електронний посібник. Зорелинка "_s, 11070, 7605);
    auto f = d.frame(u"Frame1"_s, -240, 0, 11075, 37890).back(exercise::kSheetBack);
    exercise::taskLabel(f, u"Label1"_s, 4800, 480, 1215, 255, u"Варіант 2"_s);
    const int below = grids(f, optionSets(f));
    dashes(d, f, below);
    d.vscroll(u"VScroll1"_s, 10800, 0, 375, 6975).max(30767).steps(1000, 1000).moves(u"Frame1"_s);
    auto strip = d.frame(u"Frame4"_s, 0, 0, 10815, 375).back(exercise::kSheetBack).caption(u"Frame4"_s);
    strip.image(u"Image2(0)"_s, 0, 0, 6030, 330).picture(u"banner_402x22"_s);
    strip.image(u"Image2(1)"_s, 4785, 0, 6030, 330).picture(u"banner_402x22"_s);
    // The button bar is a frame inside a frame whose own caption it covers.
    auto outer = d.frame(u"Frame2"_s, 0, 6960, 11175, 615).caption(u"Frame2"_s);
    exercise::ButtonBar bar{u"Frame3"_s, {0, 0, 11175, 615}, {}, 120, 375,
                            {{u"Command1"_s, u"Повернутися "_s, 2280, 1455, u"Testu_Rosdilowi"_s},
                             {u"Command2"_s, u"Зміст "_s, 4440, 1455, u"Smict"_s}}};
    bar.bannerName = u"Image2(2)"_s;
    exercise::buttonBar(outer, bar);
    return d;
}

} // namespace pages::topics::rosdilowi
