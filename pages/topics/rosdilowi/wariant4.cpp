// Practice sheet "Варіант 3" of the punctuation revision: six option sets with lock-out, a
// matching grid on direct speech judged once by the marked-only grid check, a text in which the
// pupil clicks the addresses, and five sentences to write out with the commas of their inserted
// words.
#include "exercise/exercise.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 8520;

int optionItem(ControlRef f, int item, int top, const QString& label, const QString& heading, QStringList captions,
               int key, std::vector<int> heights = {})
{
    exercise::OptionItem it{item, u"Option"_s + QString::number(item), kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.heights = std::move(heights);
    return exercise::optionTask(f, {label, top, 9615, 255, heading, kLeft}, it, exercise::Choice::LockOut) + 240;
}

int optionSets(ControlRef f)
{
    const QString q = u"\""_s;
    int top = 960;
    top = optionItem(f, 1, top, u"Label2"_s, u"1. Позначте речення, у якому пропущено кому між однорідними членами."_s,
                     {u"Нас не спинять ні холод, ні спека, ані куля, ні яд, ні багнет."_s,
                      u"Я візьму твого смутку і горя важку половину у розтерзане, горде, нескорене серце моє."_s,
                      u"Спокійно розважливо тече розмова ."_s, u"Візьми чорнила і паперу та й напиши мені листа ."_s},
                     2, {255, 435, 255, 255});
    top = optionItem(f, 2, top, u"Label3"_s, u"2.  Позначте рядок, у якому не відокремлено вставне слово. "_s,
                     {u"Ці слова, до речі, викликають сумнів."_s, u"Шнур, очевидно, не загорівся."_s,
                      u"Я буду у вас сьогодні, мабуть, увечері."_s, u"Хтось може, винен перед ними. "_s},
                     3);
    top = optionItem(f, 3, top, u"Label4"_s, u"3.  Позначте рядок, у якому не відокремлено вставне слово. "_s,
                     {u"Ми, нарешті, відвідаємо зоопарк. "_s, u"Брати жили як то кажуть, душа в душу."_s,
                      u"Він, напевне, прийде сьогодні."_s, u"А й справді, пора вже додому."_s},
                     1);
    top = optionItem(f, 4, top, u"Label5"_s,
                     u"4. Позначте рядок, у якому в реченні неправильно передана  пряма мова. "_s,
                     {q + u"Драстуйте, мої голуб'ятка!"_s + q + u" - закричав товариш Вовчик."_s,
                      u"У цілого війська девіз був один: "_s + q + u"За волю, за рідну країну!"_s + q,
                      q + u"Ти не турбуйся, - говорю я мамі. Моя ти рідна, в мене\r\nдобре все"_s + q + u" \r\n"_s,
                      u" "_s + q + u"Читають, - думав старий учитель, - читають люди мою книжечку.\r\n- Ну нехай собі читають"_s +
                          q + u'.'},
                     2, {255, 255, 435, 435});
    top = optionItem(f, 5, top, u"Label6"_s,
                     u"5. Позначте рядок, у якому в реченні неправильно оформлена пряма мова. "_s,
                     {u"Думала сумна смерека: "_s + q + u"Де краса у мене?"_s + q,
                      q + u"Сьогодні буде шторм"_s + q + u", - Каже рибалка. "_s,
                      q + u"Антон не з таких, - сказав Мартин, - проти своїх Антон  не піде"_s + q + u'.',
                      u"Каже вбогий: "_s + q + u"Є в мене дочка Маруся..."_s + q},
                     1);
    top = optionItem(f, 6, top, u"Label10"_s,
                     u"6. Позначте речення, у якому неправильно поставлено розділові знаки."_s,
                     {u"Наша сила - сім'я єдина."_s, u"Найбільше багатство - здоров'я."_s,
                      u"Громада великий чоловік."_s, u"Сумління - найкращий порадник."_s},
                     2);
    return top;
}

int directSpeech(ControlRef f, int top)
{
    const QString q = u"\""_s;
    Matching m{{u"Label7"_s, u"7. З'ясуйте будову речень з прямою мовою:"_s},
               {{u"Label9"_s, u"1.  Пряма мова стоїть перед словами автора."_s},
                {u"Label8"_s, u"2.  Пряма мова стоїть після слів автора. "_s},
                {u"Label11"_s, u"3.  Неправильно розставлені розділові знаки у реченні з прямою мовою."_s},
                {u"Label12"_s, u"4.  Речення без прямої мови."_s}},
               {{u"Label13"_s, u"А.  Дівчина каже: "_s + q + u"От вам, пане, гостинець"_s + q + u'.'},
                {u"Label14"_s, u"Б.  "_s + q + u"Я приніс відповідь на ваш лист"_s + q + u", - сказав посланець."_s},
                {u"Label15"_s, u"В.  "_s + q + u"Чого ти, кобзарю, зажурився,"_s + q + u" шепоче вітер."_s},
                {u"Label16"_s, u"Г.  Ярослава подумала, що ніщо так не красить людину, як натхнення."_s}},
               {u"Label17"_s, u"Правильну відповідь позначте знаком  +."_s},
               {u"Label18"_s, u"Label23"_s, u"Label19"_s, u"Label20"_s},
               {u"Label22"_s, u"Label24"_s, u"Label21"_s, u"Label25"_s},
               {{2}, {1}, {3}, {4}},
               1,
               u"Command3"_s};
    m.top = top;
    m.tallBox = u"Text13"_s;
    return matchingItem(f, m);
}

// Item 8: the addresses of eight sentences, the third without its number; the punctuation round
// each address is left out.
void addresses(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label26"_s, kLeft, top, 9615, 255,
                        u"8. Позначте звертання у реченнях, розділові знаки пропущені."_s);
    auto text = exercise::taskLabel(f, u"Label27"_s, kOptionLeft, top + 360, 8415, 2415, QString());
    const QString marked = u"1.   Чую   [земле]   твій   подих   у   кожній   квітці.   "
                           u"2.   Не   журися   [друже!]   Усе   ще   буде   добре.   "
                           u"Люблю   тебе   [Україно]   всім   серцем.   "
                           u"4.   Подай   мені   руку   [брате!]   "
                           u"5.   Розквітай   [ниво   молода!]   "
                           u"6.   [ Дощик   дощик   голубий]   напувай   наші   поля.   "
                           u"7.   [Слово  наше  рідне]   звучи   завжди.   "
                           u"8.   Бережи   [дитино]   рідну   мову."_s;
    const std::vector<exercise::Gap> gaps = exercise::cutGaps(text, marked);
    QStringList words;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const QString name = u"Label"_s + QString::number(28 + int(i));
        const exercise::Gap& g = gaps[i];
        exercise::wordLabel(f, name, g.at.left, g.at.top, g.at.width, g.at.height, g.target, false).centred();
        words << name;
    }
    const int below = top + 360 + 2415 + 120;
    exercise::verdictLabel(f, u"p8"_s, 2160, below, exercise::Verdict::Right).back(exercise::kSheetBack);
    exercise::verdictLabel(f, u"n8"_s, 2160, below, exercise::Verdict::Wrong).back(exercise::kSheetBack);
    d.at(u"p8"_s).desc().transparent = false;
    d.at(u"n8"_s).desc().transparent = false;
    exercise::wire(d, exercise::WordText{{u"Label27"_s}, words, u"p8"_s, u"n8"_s});
}

void insertedWords(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label36"_s, kLeft, top, 9615, 255, u"9. Записати речення, поставити розділові знаки."_s);
    const QString rows[][4] = {
        {u"Label37"_s, u"Того можливо не знайду я слова, щоб наш прекрасний оспівати світ."_s, u"Text17"_s,
         u"Того, можливо, не знайду я слова, щоб наш прекрасний оспівати світ."_s},
        {u"Label38"_s, u"Видно було вже пізно, бо ніде по хатах не світилося. "_s, u"Text18"_s,
         u"Видно, було вже пізно, бо ніде по хатах не світилося."_s},
        {u"Label39"_s, u"Вершники здавалося зрослися з підібраними грудастими кіньми."_s, u"Text19"_s,
         u"Вершники, здавалося, зрослися з підібраними грудастими кіньми."_s},
        {u"Label40"_s, u"І найвища по-моєму краса - це краса вірності."_s, u"Text20"_s,
         u"І найвища, по-моєму, краса - це краса вірності."_s},
        {u"Label41"_s, u"Справді у школяра теж чимало турбот та прикрощів."_s, u"Text21"_s,
         u"Справді, у школяра теж чимало турбот та прикрощів."_s},
    };
    std::vector<exercise::Prompt> prompts;
    top += 480;
    for (const auto& r : rows) {
        prompts.push_back({r[1], kOptionLeft, top, r[2], kOptionLeft, top + 300, 7215, r[3], 0, 7215, r[0]});
        top += 840;
    }
    const std::vector<exercise::Answer> answers = exercise::promptedAnswers(f, prompts);
    const Font plain;
    for (const auto& r : rows) {
        d.at(r[0]).font(plain.name, plain.points, plain.style);
        d.at(r[2]).desc().height = 375;
    }
    exercise::checkButton(f, u"Command4"_s, kOptionLeft, top, 1455);
    exercise::wire(d, exercise::FillIn{u"Command4"_s, answers, {}, {}});
}

} // namespace

PageDesc wariant4Rosdilowi()
{
    PageDesc d(u"Wariant4_Rosdilowi"_s, u"Електронний посібник. Зорелинка"_s, 10950, 7485);
    exercise::SheetFrame s;
    s.frame = {0, 0, 10575, 35775};
    s.scroll = {10560, 0, 375, 6975};
    s.scrollMax = 28767;
    s.bar = {0, 6960, 10935, 615};
    s.barBanner = u"Image3"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 2280, 1455, u"Testu_Rosdilowi"_s},
                 {u"Command2"_s, u"Зміст "_s, 4440, 1455, u"Smict"_s}};
    s.heading = u"Варіант 3"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {4560, 480, 1215, 255};
    auto f = exercise::testSheet(d, s);
    const int below = directSpeech(f, optionSets(f));
    addresses(d, f, below);
    insertedWords(d, f, below + 3600);
    return d;
}

} // namespace pages::topics::rosdilowi
