// Practice sheet "Варіант 3" of the verb: six option sets with lock-out, two items of verdict check
// boxes, letters to write into the gaps of verbs in a text, the verbs to click in a text, verb
// forms with prefixes, and a grid of moods judged by the strict grid check.
#include <algorithm>

#include "exercise/exercise.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 5400;

int optionItem(ControlRef f, int item, int top, const QString& label, const QString& heading, QStringList captions,
               int key, int headingHeight = 495)
{
    exercise::OptionItem it{item, u"Option"_s + QString::number(item), kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.naming = exercise::Naming::Long;
    return exercise::optionTask(f, {label, top, 9615, headingHeight, heading, kLeft}, it, exercise::Choice::LockOut) + 240;
}

int optionSets(ControlRef f)
{
    int top = 2520;
    top = optionItem(f, 1, top, u"Label1"_s,
                     u"1. Укажіть рядок, у якому допущено помилку в правописі особових закінчень дієслів:"_s,
                     {u" мажеш, чешеш, колишеш;"_s, u"плаче, спить, сумує, кроїть;"_s,
                      u"ростимо, країмо, стежимо, плачемо;"_s, u"сиплять, моляться, вчаться, стоять."_s},
                     2);
    top = optionItem(f, 2, top, u"Label2"_s,
                     u"2. Укажіть рядок, у якому при дієвідмінюванні всіх слів допущено граматичні помилки:"_s,
                     {u"мажеш, чешеш, колишеш;"_s, u"дасиш, їсиш, відповісиш;"_s, u"сипеш, спиш, дояти;"_s,
                      u"водиш, ходиш, кроєш."_s},
                     2);
    top = optionItem(f, 3, top, u"Label3"_s,
                     u"3. Укажіть рядок, у якому в 1-й особі однини всіх дієслів відбуваються чергування "
                     u"приголосних:"_s,
                     {u"бігти, просити, співати, любити;"_s, u"мостити, лити, родити, казати;"_s,
                      u"водити, родити, радити, носити;"_s, u"ламати, терти, танцювати, рухатися."_s},
                     2);
    top = optionItem(f, 4, top, u"Label4"_s, u"4. Укажіть фразеологізм, у якому не з дієсловом пишуть разом:"_s,
                     {u"Не/має серця;"_s, u"Не/має лиха без добра;"_s, u"Не/має гроша за душею;"_s,
                      u"Не/має клепки. "_s},
                     1, 255);
    top = optionItem(f, 5, top, u"Label5"_s,
                     u"5. Укажіть рядок, у якому допущено помилку при доборі синоніма до фразеологізму:"_s,
                     {u"Не впадати у розпач - не опускати рук;"_s, u"Не дурити голови - не забивати баки;"_s,
                      u"Не чути ніг - не чути під собою землі;"_s, u"Не зводити очей - очей не спускати."_s},
                     2);
    top = optionItem(f, 6, top, u"Label6"_s,
                     u"6. Укажіть речення, в якому дієслово кидати вжито в прямому значенні:"_s,
                     {u"Не кидай слів на вітер;"_s, u"Мотрю кинуло в жар;"_s,
                      u"Діти кидали сніжки в уявного противника;"_s, u"Не журись, кинь лихом об землю. "_s},
                     2, 255);
    return top;
}

int checkBoxItems(ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label10"_s, kLeft, top, 6000, 255, u"Завдання з кількома правильними відповідями."_s,
                        exercise::kBlue);
    const auto item = [&f](int number, const QString& label, int top, const QString& heading, int firstBox,
                           std::vector<exercise::Statement> rows) {
        return exercise::checkTask(f, {label, top, 9615, 255, heading, kLeft},
                                          {number, firstBox, kOptionLeft, kLabelLeft - kOptionLeft - 120, kLabelLeft, std::move(rows)}, 105);
    };
    top = item(7, u"Label8"_s, top + 360,
               u"7. Укажіть прислів'я, в яких у особових закінченнях дієслів не пишемо букву -и-:"_s, 1,
               {{u"Що посі...ш, те й пожн...ш;"_s, 0, true},
                {u"Як дба...ш, так і ма...ш;"_s, 0, true},
                {u"Сонного не розбуд...ш, лінивого не навч...ш;"_s, 0, false},
                {u"Брехнею світ пройд...ш, та назад не верн...шся."_s, 0, true}});
    return item(8, u"Label9"_s, top,
                u"8. Укажіть рядки, в яких не допущено помилку при написанні дієслів умовного способу:"_s, 5,
                {{u"Хоч би дощик пішов;"_s, 0, true},
                 {u"Хотіла б я піснею стати!"_s, 0, true},
                 {u"Без праці вся земля заросла б бур'янами;"_s, 0, true},
                 {u"Після дощу і дихалобся легше."_s, 0, false}});
}

// Item 9: a box over each gap of the text, which holds blanks there, not the letter.
int missingLetters(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label11"_s, kLeft, top, 9615, 255, u"9. Вставте пропущені літери в дієслова. "_s);
    // A blank line between the sentences, so that boxes taller than a line never meet.
    auto text = exercise::taskLabel(f, u"Label12"_s, kLeft, top + 360, 10095, 3615, QString());
    const QString marked =
        u"1. Бур'ян пол[ю]ть, сухі гілки руба[ю]ть, а молоді яблуньки рост[у]ть і рост[у]ть.\r\n\r\n"
        u"2. Добра слава по світу ход[и]ть.\r\n\r\n"
        u"3. Слова з пісні не викин[е]ш.\r\n\r\n"
        u"4. Хоч як довго куховар[и]ш, а без солі смачно не звар[и]ш.\r\n\r\n"
        u"5. Шипшина гарна, та боляче кол[е].\r\n\r\n"
        u"6. Як постел[и]ш, так і буд[е]ш спати; що посі[є]ш, те й буд[е]ш жати.\r\n\r\n"
        u"7. Хто з ранку до вечора труд[и]ться, у того й земля щедро род[и]ть.\r\n\r\n"
        u"8. Що скаж[е]ш, того вже не в[е]рнеш; що напиш[е]ш, того не зітр[е]ш і не відруба[є]ш, а до "
        u"сказаного нічого не приточ[и]ш."_s;
    // The boxes in reading order: name, width, height, whether the letter shows blue.
    const struct {
        int box, width, height;
        bool blue;
    } boxes[] = {{1, 375, 270, true},  {2, 375, 270, true},  {4, 375, 330, true},  {3, 375, 330, true},
                 {5, 255, 285, false}, {6, 255, 285, false}, {7, 255, 285, true},  {8, 255, 285, true},
                 {9, 255, 285, true},  {10, 255, 285, false}, {11, 375, 285, true}, {12, 255, 285, false},
                 {13, 255, 285, false}, {14, 255, 285, false}, {15, 255, 285, false}, {16, 375, 285, true},
                 {17, 255, 285, false}, {18, 255, 285, true}, {19, 255, 285, true}, {20, 255, 285, false},
                 {21, 255, 285, true}};
    const std::vector<exercise::Gap> gaps = exercise::cutGaps(text, marked, 375);
    std::vector<exercise::Answer> answers;
    for (std::size_t i = 0; i < gaps.size() && i < std::size(boxes); ++i) {
        const auto& b = boxes[i];
        const exercise::Place& at = gaps[i].at;
        const QString name = u"Text"_s + QString::number(b.box);
        auto box = exercise::answerBox(f, name, at.left + (at.width - b.width) / 2, at.top + (at.height - b.height) / 2,
                                       b.width, b.height);
        if (b.blue)
            box.fore(exercise::kBlue);
        answers.push_back({name, gaps[i].target});
    }
    // The check runs from Text21 back to Text4, then Text2, Text3, Text1.
    std::sort(answers.begin(), answers.end(),
              [](const exercise::Answer& a, const exercise::Answer& b) { return a.box.mid(4).toInt() > b.box.mid(4).toInt(); });
    std::rotate(answers.end() - 3, answers.end() - 2, answers.end() - 1);
    const int below = top + 360 + 3615 + 120;
    exercise::checkButton(f, u"Command4"_s, kOptionLeft, below, 1455);
    exercise::wire(d, exercise::FillIn{u"Command4"_s, answers, {}, {}});
    return below + 720;
}

// Item 10: the verbs of a two-paragraph text, each under a word label in the text's gap for it.
int verbsInText(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label13"_s, kLeft, top, 9615, 255, u"10. Позначте дієслова у тексті."_s);
    exercise::taskLabel(f, u"Label14"_s, kLeft, top + 360, 9615, 255, u"Сади"_s).centred();
    // Each paragraph takes three lines.
    auto first = exercise::taskLabel(f, u"Label15"_s, kOptionLeft, top + 720, 8775, 735, QString());
    auto second = exercise::taskLabel(f, u"Label16"_s, kOptionLeft, top + 720 + 735, 9135, 735, QString());
    const std::vector<exercise::Gap> one = exercise::cutGaps(
        first, u"     Моє дитинство [відстрибало,    відщебетало] в бабусиному саду. Тут дідусь [учив] мене "
               u"[мріяти ,      допомагав     пізнавати    ]світ навколо. Кожна стежка, кожна яблуня в тому саду - "
               u"мої давні друзі."_s);
    const std::vector<exercise::Gap> two = exercise::cutGaps(
        second, u"     Колись я [хотів] швидше [подорослішати]. Тепер ні про що не [шкодую]: старий сад [існує] й "
                u"досі. Щоліта я [ступаю] його стежками босоніж. Після дощу земля під яблунями [парує ,    дихає] "
                u"теплом, а над травою - гомін бджіл і запах стиглих яблук."_s);
    const QString names[] = {u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label21"_s,
                             u"Label22"_s, u"Label25"_s, u"Label23"_s, u"Label24"_s};
    QStringList words;
    std::size_t n = 0;
    for (const auto* gaps : {&one, &two})
        for (const exercise::Gap& g : *gaps) {
            exercise::wordLabel(f, names[n], g.at.left, g.at.top, g.at.width, g.at.height, g.target, false).centred();
            words << names[n++];
        }
    const int below = top + 720 + 735 + 735 + 120;
    exercise::verdictLabel(f, u"n101"_s, 2160, below, exercise::Verdict::Wrong);
    exercise::verdictLabel(f, u"p101"_s, 4080, below, exercise::Verdict::Right);
    exercise::wire(d, exercise::WordText{{u"Label15"_s, u"Label16"_s}, words, u"p101"_s, u"n101"_s});
    return below + 600;
}

int prefixedForms(PageDesc& d, ControlRef f, int top)
{
    auto heading = exercise::taskLabel(f, u"Label26"_s, kLeft, top, 9615, 495, QString());
    const std::vector<exercise::Gap> prefixes = exercise::cutGaps(
        heading, u"11. Від форм дієслів недоконаного виду за допомогою префіксів[    з-, с-,  зі- ]  утворіть форми "
                 u"дієслів доконаного виду, минулого часу, чоловічого роду."_s);
    const exercise::Gap& g = prefixes.front();
    exercise::wordLabel(f, u"Label27"_s, g.at.left, g.at.top, g.at.width, g.at.height, g.target, true, exercise::kBlue);
    const std::vector<exercise::Answer> answers = exercise::promptColumns(
        f, {kOptionLeft, 5280, top + 600, 1575, 1815, 22, 420},
        {{u"Label28"_s, u"формувати"_s, u"сформував"_s}, {u"Label29"_s, u"псувати"_s, u"зіпсував"_s},
         {u"Label30"_s, u"цідити"_s, u"зцідив"_s},       {u"Label31"_s, u"писати"_s, u"списав"_s},
         {u"Label32"_s, u"м'яти"_s, u"зім'яв"_s},        {u"Label33"_s, u"хилити"_s, u"схилив"_s},
         {u"Label34"_s, u"пускати"_s, u"спустив"_s},     {u"Label35"_s, u"терти"_s, u"стер"_s},
         {u"Label36"_s, u"гнути"_s, u"зігнув"_s},        {u"Label37"_s, u"ховати"_s, u"сховав"_s}});
    const int below = top + 600 + 420 * 5 + 60;
    exercise::checkButton(f, u"Command5"_s, kOptionLeft, below, 1455);
    // The check runs from Text31 back to Text22.
    exercise::wire(d, exercise::FillIn{u"Command5"_s, exercise::inOrder(answers, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), {}, {}});
    return below + 720;
}

void moods(ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label38"_s, kLeft, top, 9615, 255,
                        u"12. Установити відповідність між дієсловами та їх способовими формами."_s);
    exercise::taskLabel(f, u"Label57"_s, kLeft, top + 360, 6000, 255, u"Правильну відповідь позначте знаком +."_s,
                        exercise::kBlue);
    const int lines = top + 840;
    exercise::matchingLists(f, {kOptionLeft, lines, 3480, 9135,
                                {u"А.    Дійсний.       "_s, u"Б.    Умовний.     "_s, u"В.      Наказовий.  "_s},
                                {u"1.    Поллється, задзвонить."_s, u"2.     Спишіть, принеси."_s,
                                 u"3.      Розказала, турбують."_s, u"4.      Допоміг би, прийшла б."_s,
                                 u"5.       Спечіть, стежте."_s, u"6.        Обґрунтувала б, прибіг би."_s},
                                {u"Label39"_s, u"Label40"_s, u"Label41"_s},
                                {u"Label42"_s, u"Label43"_s, u"Label44"_s, u"Label45"_s, u"Label46"_s, u"Label47"_s},
                                330});
    const int table = lines + 330 * 6 + 240;
    exercise::GridTable t{kOptionLeft, table, 600, 480, {u"А"_s, u"Б"_s, u"В"_s},
                          {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}, {}, {}, {{1, 3}, {4, 6}, {2, 5}}};
    t.firstBox = 32;
    t.check = exercise::PlusCheck::Strict;
    t.lock = exercise::PlusLock::None;
    t.button = u"Command6"_s;
    exercise::plusGrid(f, t);
    exercise::checkButton(f, u"Command6"_s, kOptionLeft + 600 * 7 + 480, table + 480 * 2 + 60, 1455);
}

} // namespace

PageDesc wariant3Dijeslowo()
{
    PageDesc d(u"Wariant3_dijeslowo"_s, u"Електронний посібник. Зорелинка"_s, 10935, 7905);
    exercise::SheetFrame s;
    s.frame = {0, 0, 10695, 39690};
    s.scroll = {10680, 0, 255, 7095};
    s.scrollMax = 29767;
    s.bar = {0, 7080, 11055, 915};
    s.barBanner = u"Image3"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command1"_s, u"Повернутися"_s, 1680, 1455, u"Testu_dijeslowo"_s},
                 {u"Command2"_s, u"Дієслово"_s, 3720, 1455, u"Dijeslowo"_s},
                 {u"Command3"_s, u"Зміст"_s, 5760, 1455, u"Smict"_s}};
    s.heading = u"Варіант 3"_s;
    s.headingName = u"Label7"_s;
    s.headingAt = {4680, 480, 1215, 255};
    auto f = exercise::testSheet(d, s);
    f.caption(blanks(108));
    f.image(u"Image1"_s, 7920, 240, 2460, 2220).picture(u"pupil_thinking_164x148"_s);
    int top = optionSets(f);
    d.at(u"pr53"_s).fore(0x00C00000);
    top = checkBoxItems(f, top);
    top = missingLetters(d, f, top);
    top = verbsInText(d, f, top);
    top = prefixedForms(d, f, top);
    // Item 12 stands where the page scroll's last stretch shows it whole.
    moods(f, std::max(top, 31800));
    return d;
}

} // namespace pages::topics::dijeslowo
