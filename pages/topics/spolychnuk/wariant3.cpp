// Conjunction practice sheet "Варіант 2": six option sets with lock-out, two matching grids under a
// marked-only check each, and six sentences to write with a conjunction or its like-sounding
// words, with the right answers to reveal.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

namespace {

const int kLeft = 480;
const int kLabelLeft = 7200;
const int kWidth = 9495;

} // namespace

PageDesc wariant3Spolychnuk()
{
    PageDesc d(u"Wariant3_spolychnuk"_s, u"Електроннний посібник. Зорелинка"_s, 10680, 7620);
    SheetFrame s;
    s.frame = {0, 120, 10455, 36775};
    s.scroll = {10425, 375, 255, 6510};
    s.scrollMax = 28767;
    s.stripWidth = 10425;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(1)"_s};
    s.bar = {0, 6885, 10680, 735};
    s.barBanner = u"Image2(2)"_s;
    s.buttonTop = 180;
    s.buttons = {{u"Command5"_s, u"Повернутися "_s, 1800, 1575, u"Testu_spolychnuk"_s},
                 {u"Command3"_s, u"Сполучник"_s, 4320, 1575, u"Spolychnuk"_s},
                 {u"Command4"_s, u"Зміст"_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Варіант 2. Сполучник"_s;
    s.headingAt = {3840, 360, 3015, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Items 1 to 6: option sets with lock-out.
    const auto item = [&](int n, const Task& task, int key, QStringList captions, std::vector<int> heights = {}) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        return optionTask(f, task, it, Choice::LockOut) + 240;
    };
    int top = item(1, {u"Label2"_s, 840, kWidth, 255, u"1. Позначте рядок, у якому записано лише сполучники:"_s}, 3,
                   {u"бо, а, та, начебто, багато;"_s, u"або, тому що, з-поміж, і;"_s, u"вздовж, понад, чи, то;"_s,
                    u"й, але, ні ... ні, ніби."_s});
    taskLabel(f, u"Label3"_s, kLeft, top, kWidth, 255,
              u"2. Позначте рядок, у якому подано правильне  визначення сполучника."_s);
    top = item(2, {u"Label4"_s, top + 360, kWidth, 255, u"Сполучник - службова частина мови, яка..."_s}, 1,
               {u"виражає залежність іменника, займенника, числівника від інших слів, здатний керувати;"_s,
                u"вживається для зв'язку однорідних членів та частин складного речення і виражає смислові зв'язки "
                u"між ними;"_s,
                u"виражає почуття і волевиявлення, не називаючи їх;"_s,
                u"надає реченню чи окремим його членам певних відтінків\r\nзначення.\r\n"_s},
               {495, 495, 255, 495});
    d.at(u"Label4"_s).font(boldFont().name, 9.75, Bold | Italic);
    top = item(3, {u"Label5"_s, top, kWidth, 495,
                   u"3. Сполучник сурядності, який може бути в одному випадку\r\nєднальним, а в іншому - "
                   u"протиставним,- це:\r\n"_s},
               0, {u"та;"_s, u"зате;"_s, u"проте;"_s, u"і."_s});
    top = item(4, {u"Label6"_s, top, kWidth, 255, u"4. Складні сполучники - це:"_s}, 0,
               {u"проте, щоб, якби, немовби;"_s, u"коли, як, хоч, мов;"_s, u"але ж, тому що, для того щоб;"_s,
                u"ні ... ні, якщо ... то, або ... або. "_s});
    top = item(5, {u"Label7"_s, top, kWidth, 255,
                   u"5. Позначте рядок, у якому сполучник вжито для зв'язку простих речень."_s},
               2,
               {u"Ох, серденько недобреє чує, і день і ніченьку болить."_s,
                u"Втомлений і голодний вернувся Володька аж пізно вночі."_s,
                u"Дороги розмиті, і чується крик журавлиний."_s,
                u"Справді, сонце встало й оглянуло світ палаючим оком."_s});
    top = item(6, {u"Label12"_s, top, kWidth, 255, u"6. Позначте рядок, у якому всі сполучники пишуться разом:"_s}, 0,
               {u"не/наче/б/то, ад/же, а/би, не/наче, ані/ж;"_s, u" в/міру/того/як, про/те, не/мов, що/б, як/що;"_s,
                u"через/що, тому/що, немов/би, коли/б;"_s, u"щой/но, за/те, тим/що, мовби/то, та/й."_s});

    // Items 7 and 8: kinds of conjunctions matched with examples.
    top = kindsItem(f, kLeft, top,
                    {u"Label8"_s, u"7. Знайдіть вказані групи сполучників підрядності у наведених прикладах:"_s,
                     {u"1.  Сполучники часу."_s, u"2.  Сполучники мети."_s, u"3.   Сполучники причини."_s,
                      u"4.   Порівняльні сполучники."_s},
                     {u"Label9"_s, u"Label10"_s, u"Label11"_s, u"Label13"_s},
                     {u"А.   бо, тому що, через те  що;"_s, u"Б.   для того щоб, аби, щоб;"_s, u"В.   коли, як, доки;"_s,
                      u"Г.    як, наче, неначе."_s},
                     {u"Label14"_s, u"Label15"_s, u"Label16"_s, u"Label17"_s},
                     u"Label18"_s, u"Правильну відповідь позначте знаком  +."_s, kRed, 1, {{3}, {2}, {1}, {4}},
                     u"Command2"_s});
    top = kindsItem(f, kLeft, top,
                    {u"Label28"_s, u"8. З'ясуйте, якими за будовою є сполучники, подані у прикладах:"_s,
                     {u"1.   Прості."_s, u"2.   Складні."_s, u"3.   Складені. "_s, u"4.   Слова, які не є сполучниками."_s},
                     {u"Label29"_s, u"Label30"_s, u"Label31"_s, u"Label32"_s},
                     {u"А.   Чи, бо, і, але."_s, u"Б.   Проте, якби, якщо."_s, u"В.   Перед, попід, мимо, між."_s,
                      u"Г.   Тому що, перед тим як, так що."_s},
                     {u"Label33"_s, u"Label34"_s, u"Label35"_s, u"Label36"_s},
                     u"Label37"_s, u"Правильну відповідь позначте знаком +."_s, kBlue, 17, {{1}, {2}, {4}, {3}},
                     u"Command1"_s});

    // Item 9: three pairs of sentences, the conjunction and its like-sounding words.
    taskLabel(f, u"Label47"_s, kLeft, top, kWidth, 255,
              u"9. Напиши правильно речення із сполучниками та однозвучними словами."_s);
    top += 360;
    const struct {
        QString label, sentence, box, key;
    } sentences[] = {
        {u"Label48"_s, u" Наука в ліс не веде, про/те з лісу виводить. "_s, u"Text33"_s,
         u"Наука в ліс не веде, проте з лісу виводить."_s},
        {u"Label49"_s, u"Не говори багато про/те, що знаєш, але знай, про що говориш."_s, u"Text34"_s,
         u"Не говори багато про те, що знаєш, але знай, про що говориш."_s},
        {u"Label50"_s, u"Що/б добре жити, треба працю любити."_s, u"Text35"_s, u"Щоб добре жити, треба працю любити."_s},
        {u"Label51"_s, u"Що/б на серці не робилося, то на лиці не втаїться."_s, u"Text36"_s,
         u"Що б на серці не робилося, то на лиці не втаїться."_s},
        {u"Label52"_s, u"Як/би такий до роботи, як до розмови."_s, u"Text37"_s, u"Якби такий до роботи, як до розмови."_s},
        {u"Label53"_s, u"Як/би йому сказати, щоб він пішов із хати?"_s, u"Text38"_s,
         u"Як би йому сказати, щоб він пішов із хати?"_s},
    };
    std::vector<Answer> answers;
    const int answersTop = top;
    for (const auto& t : sentences) {
        taskLabel(f, t.label, kLeft, top, 5895, 495, t.sentence);
        answerBox(f, t.box, kLeft, top + 540, 5895);
        answers.push_back({t.box, t.key});
        top += 1020;
    }
    // The answers are the boxes' own keys, each sentence once.
    answersLabel(f, u"Label39"_s, 6600, answersTop, 3615, 2655,
                 u"1. Наука в ліс не веде, проте з лісу виводить. Не говори багато про те, що знаєш, але знай, про що "
                 u"говориш. 2. Щоб добре жити, треба працю любити. Що б на серці не робилося, то на лиці не втаїться. "
                 u"3. Якби такий до роботи, як до розмови. Як би йому сказати, щоб він пішов із хати?"_s)
        .back(0x00C0FFC0);
    checkButton(f, u"Command6"_s, kLeft, top + 120, 1575);
    revealButton(f, u"Command7"_s, kLeft + 1935, top + 120, 2415, u"Правильна відповідь"_s);
    wire(d, FillIn{u"Command6"_s, answers, u"Command7"_s, u"Label39"_s});
    return d;
}

} // namespace pages::topics::spolychnuk
