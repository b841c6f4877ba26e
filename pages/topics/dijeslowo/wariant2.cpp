// Practice sheet "Варіант 2" of the verb: eight option sets with lock-out (the first named pr11),
// two items of verdict check boxes, a grid of ways of word formation judged once by the
// marked-only check, the second person of ten verbs, and two counts on one text under one button.
#include "exercise/exercise.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 7440;
constexpr std::uint32_t kDarkGreen = 0x00008000;

// Items 1 to 8: the item's heading, then its options one under the other; returns the Top below.
// The labels of item 1 are named p11, n12 ..., those of the others np21, pr23 ...
int optionItem(ControlRef f, int item, const QString& array, int top, const QString& label, const QString& heading,
               QStringList captions, int key, int headingHeight = 255)
{
    exercise::OptionItem it{item, array, kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.naming = item == 1 ? exercise::Naming::Short : exercise::Naming::Long;
    return exercise::optionTask(f, {label, top, 7095, headingHeight, heading, kLeft}, it, exercise::Choice::LockOut) + 240;
}

int optionSets(ControlRef f)
{
    int top = 600;
    top = optionItem(f, 1, u"pr11"_s, top, u"Label1"_s, u"1. Виберіть правильне твердження:"_s,
                     {u"дієслова називають дію або стан  предмета;"_s, u"дієслова вказують на дію чи стан предмета;"_s,
                      u"дієслова передають дію і стан предмета;"_s, u"дієслова відображають дію або стан  предмета."_s},
                     0);
    top = optionItem(f, 2, u"Option1"_s, top, u"Label2"_s, u"2. Укажіть, у якому рядку всі слова дієслова:"_s,
                     {u"написати, написаний, написавши, написання;"_s, u"писане, писали, писано, писавши;"_s,
                      u"пишуть, писали, писатимуть, будуть писати;"_s, u"напис, підпис, запис, перепис."_s},
                     2);
    top = optionItem(f, 3, u"Option2"_s, top, u"Label3"_s,
                     u"3. Дієслова в неозначеній формі можуть бути такими членами речення:"_s,
                     {u"тільки головними;"_s, u"тільки другорядними;"_s, u"тільки присудком;"_s,
                      u"головними і другорядними."_s},
                     3);
    top = optionItem(f, 4, u"Option3"_s, top, u"Label4"_s,
                     u"4. Укажіть, у якому варіанті всі слова  - неозначена форма дієслова доконаного виду:"_s,
                     {u"умиватися, одягатися, озирнутися, сміятися;"_s, u"писати, читати, малювати, казати;"_s,
                      u"подумати, записати, намалювати, створити;"_s, u"учить, згадать, зробить, балакать."_s},
                     2, 495);
    top = optionItem(f, 5, u"Option4"_s, top, u"Label5"_s,
                     u"5. Значення особи дієслів в українській мові виражається за допомогою:"_s,
                     {u"суфіксів і префіксів;"_s, u"особових закінчень;"_s, u"роду і числа;"_s, u"часу і числа."_s}, 1,
                     495);
    top = optionItem(f, 6, u"Option5"_s, top, u"Label6"_s,
                     u"6. Укажіть рядок, у якому всі дієслова - у формі теперішнього часу:"_s,
                     {u"розповідають, блищатимуть, кажемо, святкуватимемо; "_s, u"сплю, стоїш, креслить, біліємо;"_s,
                      u"люблять, пишуть, скажуть, зловлять;"_s,
                      u"починається, побережеться, обпечеться, всміхається."_s},
                     1);
    top = optionItem(f, 7, u"Option6"_s, top, u"Label7"_s,
                     u"7. Укажіть речення, в якому дієслово у формі теперішнього часу вживається у значенні "
                     u"минулого часу:"_s,
                     {u"Свічка ніколи рівно не горить;"_s, u"Викотився із-за гаю місяць;"_s,
                      u"Стомилися хлопці, присіли спочити;"_s,
                      u"З весни Іван був щодня у полі - то оре, то засіває яриною."_s},
                     3, 495);
    top = optionItem(f, 8, u"Option7"_s, top, u"Label8"_s,
                     u"8. Укажіть рядок, у якому всі дієслова минулого часу мають паралельні форми виду:"_s,
                     {u"писав, писала, писало, писали;"_s, u"прибіг, приніс, замів, наплів;"_s,
                      u"свиснув, стрибнув, крикнув, стукнув;"_s, u"мокнув, зникнув, мерзнув, замовкнув."_s},
                     3, 495);
    return top;
}

int checkBoxItems(ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label9"_s, kLeft, top, 6000, 255, u"Завдання з кількома правильними відповідями"_s,
                        exercise::kBlue);
    const auto item = [&f](int number, const QString& label, int top, const QString& heading, int firstBox,
                           std::vector<exercise::Statement> rows) {
        return exercise::checkTask(f, {label, top, 9135, 255, heading, kLeft},
                                          {number, firstBox, kOptionLeft, kLabelLeft - kOptionLeft - 120, kLabelLeft, std::move(rows)}, 105);
    };
    // In item 9 the box Check4 stands on the third line, above Check3.
    top = item(9, u"Label10"_s, top + 360, u"9. Укажіть ряди, де всі дієслова перехідні:"_s, 1,
               {{u"Брали хліб, посіяли зерно, випили чаю, не відчувати болю."_s, 0, true},
                {u"Читали книжку, насипали піску, перевірити зошити, готувати вечерю."_s, 0, true},
                {u"Вчити вірш, здати гроші, працювати удвох, ходити лугом."_s, 0, false, 255, -1, -1, u"Check4"_s},
                {u"Не боятися вітру, купити цукру, поставити кому, надрукувати статтю."_s, 0, true, 255, -1, -1,
                 u"Check3"_s},
                {u"Дивитися телевізор, переглядати фільм, дивитися у вікно, взяти у брата."_s, 0, false},
                {u"Чистити зуби, мити підлогу, умиватися."_s, 0, false}});
    return item(10, u"Label11"_s, top, u"10. Укажіть ряди дієслів, що належать до однієї і тієї ж дієвідміни:"_s, 7,
                {{u"зеленіти, відповідати, досліджувати, заперечити, заперечувати."_s, 0, false},
                 {u"полоти, боротися, нести, грати, здаватися."_s, 0, true},
                 {u"ворушитися, хотіти, любити, зачепити, кричати."_s, 0, false},
                 {u"свистіти, мріяти, міряти, ліпити, зробити."_s, 0, false},
                 {u"колоти, молоти, іржати, краяти, бігати."_s, 0, true},
                 {u"клеїти, молотити, бігти, їсти, креслити."_s, 0, true}});
}

int formationGrid(ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label12"_s, kLeft, top, 5895, 255,
                        u"11. З'ясуйте спосіб творення дієслів, поданих у прикладах."_s);
    exercise::taskLabel(f, u"Label30"_s, 6480, top, 3615, 255, u"Правильну відповідь позначте знаком  +."_s,
                        exercise::kBlue);
    exercise::matchingLists(f, {kOptionLeft, top + 480, 4800, 9000,
                                {u"1.   Префіксальний спосіб."_s, u"2.   Суфіксальний спосіб."_s,
                                 u"3.   Префіксально-суфіксальний."_s, u"4.   Основоскладання."_s},
                                {u"А.   Наспівувати."_s, u"Б.   Перелізти."_s, u"В.   Учителювати."_s,
                                 u"Г.   Вільнодумствувати."_s},
                                {u"Label13"_s, u"Label14"_s, u"Label15"_s, u"Label16"_s},
                                {u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s},
                                330, 255, u"Line1"_s});
    const int table = top + 2040;
    exercise::GridTable t{kOptionLeft, table, 600, 480, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                          {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
                          {u"Label21"_s, u"Label25"_s, u"Label28"_s, u"Label26"_s},
                          {u"Label22"_s, u"Label24"_s, u"Label23"_s, u"Label27"_s},
                          {{3}, {1}, {2}, {4}}};
    t.check = exercise::PlusCheck::MarkedOnly;
    t.lock = exercise::PlusLock::None;
    t.button = u"Command4"_s;
    exercise::plusGrid(f, t);
    // Level with row В, to the right of the table.
    exercise::checkButton(f, u"Command4"_s, kOptionLeft + 600 * 5 + 480, table + 480 * 3 + 60, 1455);
    return table + 480 * 5 + 480;
}

int secondPerson(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label29"_s, kLeft, top, 9135, 255,
                        u"12. Поставте подані дієслова у 2-ій особі однини теперішнього часу."_s);
    const std::vector<exercise::Answer> answers = exercise::promptColumns(
        f, {kOptionLeft, 5160, top + 480, 1695, 2175, 17, 420},
        {{u"Label31"_s, u"пишу"_s, u"пишеш"_s},           {u"Label32"_s, u"нести"_s, u"несеш"_s},
         {u"Label33"_s, u"живу"_s, u"живеш"_s},           {u"Label34"_s, u"мовчу"_s, u"мовчиш"_s},
         {u"Label35"_s, u"мріяти"_s, u"мрієш"_s},         {u"Label36"_s, u"перемагати"_s, u"перемагаєш"_s},
         {u"Label37"_s, u"вчити"_s, u"вчиш"_s},           {u"Label38"_s, u"співати"_s, u"співаєш"_s},
         {u"Label39"_s, u"їсти"_s, u"їси"_s},             {u"Label40"_s, u"розповісти"_s, u"розповіси"_s}});
    exercise::checkButton(f, u"Command5"_s, kOptionLeft, top + 480 + 420 * 5 + 60, 1455);
    // The check runs from Text26 back to Text17.
    exercise::wire(d, exercise::FillIn{u"Command5"_s, exercise::inOrder(answers, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), {}, {}});
    return top + 480 + 420 * 5 + 780;
}

// Item 13 and the unnumbered last item: two counts on one text, both judged by Command6.
void counts(PageDesc& d, ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label41"_s, kLeft, top, 9135, 495,
                        u"13. Скільки дієслів неозначеної форми  є у реченнях? Якщо правильно напишете, то "
                        u"прочитаєте вислів"_s);
    exercise::taskLabel(f, u"Label42"_s, kOptionLeft, top + 600, 9375, 2295,
                        u"1. Я хочу вчитися й пізнавати широкий світ. 2. Умій уважно вислухати свого друга. "
                        u"3. Працювати сумлінно - справа честі для кожного з нас. 4. Бабуся допомагає онукам вирости "
                        u"добрими й чесними людьми. 5. Берегти рідну природу - наш спільний обов'язок. 6. Мріяти "
                        u"ніколи не шкодить. 7. Читати цікаві книжки, слухати музику, малювати - улюблені заняття "
                        u"моєї сестри. 8. Уміти щиро дружити - велике щастя. 9. Пташки в саду почали співати. "
                        u"10. Бити байдики. 11. Намилити шию. 12. Над лісом зійшло ясне сонце."_s);
    const int first = top + 600 + 1680;  // under the text's six lines
    exercise::answerBox(f, u"Text27"_s, 960, first, 735, 375).centred();
    exercise::rewardLabel(f, u"p131"_s, 1920, first + 60, 8175, 255,
                          u"Коли закінчуєш читати хорошу книгу, здається, що прощаєшся з другом."_s, kDarkGreen);
    exercise::verdictLabel(f, u"n131"_s, 2280, first + 60, exercise::Verdict::Wrong);
    const int last = first + 600;
    exercise::taskLabel(f, u"Label43"_s, kLeft, last, 9135, 495,
                        u"Скільки всього дієслів у попередньому тексті? Якщо ви правильно напишете, то прочитаєте "
                        u"афоризм"_s);
    exercise::answerBox(f, u"Text28"_s, 960, last + 600, 735, 375).centred();
    exercise::rewardLabel(f, u"p132"_s, 2040, last + 660, 8055, 255,
                          u"Ми не так болісно переносимо свої невдачі, як чужі успіхи."_s, kDarkGreen);
    exercise::verdictLabel(f, u"n132"_s, 2160, last + 660, exercise::Verdict::Wrong);
    exercise::checkButton(f, u"Command6"_s, 960, last + 1140, 1455);
    exercise::wire(d, exercise::CountCheck{exercise::CountTrigger::Button, u"Command6"_s,
                                           {{u"Text28"_s, u"21"_s, u"p132"_s, u"n132"_s},
                                            {u"Text27"_s, u"15"_s, u"p131"_s, u"n131"_s}}});
}

} // namespace

PageDesc wariant2Dijeslowo()
{
    PageDesc d(u"Wariant2_dijeslowo"_s, u"Електронний  посібник. Зорелинка"_s, 10815, 7065);
    exercise::SheetFrame s;
    s.frame = {0, 0, 11575, 39875};
    s.scroll = {10560, 0, 255, 6495};
    s.scrollMax = 32767;
    // The bar is taller than the window shows: its lower part is cut off.
    s.bar = {0, 6360, 10815, 935};
    s.barPicture = {0, 120, 10815, 615};
    s.barBanner = u"Image3"_s;
    s.buttonTop = 240;
    s.buttons = {{u"Command1"_s, u"Повернутися"_s, 1680, 1455, u"Testu_dijeslowo"_s},
                 {u"Command2"_s, u"Дієслово"_s, 3720, 1455, u"Dijeslowo"_s},
                 {u"Command3"_s, u"Зміст"_s, 5760, 1455, u"Smict"_s}};
    auto f = exercise::testSheet(d, s);
    // No heading label: the frame title stands in the frame's top border.
    f.caption(blanks(63) + u"Варіант 2"_s + blanks(92)).font(u"MS Sans Serif"_s, 9.75, Bold);
    f.image(u"Image2"_s, 8280, 480, 1875, 3495).picture(u"owl_books_205x401"_s).stretch();
    int top = optionSets(f);
    top = checkBoxItems(f, top);
    top = formationGrid(f, top);
    top = secondPerson(d, f, top);
    counts(d, f, top);
    return d;
}

} // namespace pages::topics::dijeslowo
