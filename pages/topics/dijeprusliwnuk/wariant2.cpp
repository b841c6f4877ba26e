// Adverbial-participle practice sheet 2: six option sets with lock-out, five items of statements
// to tick and a count of the adverbial participles of a passage, judged on every edit.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

PageDesc wariant2()
{
    PageDesc d(u"Wariant2_Dijeprusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10950, 7545);
    SheetFrame s;
    s.frame = {0, 0, 10980, 28655};
    s.scroll = {10695, 0, 255, 6975};
    s.scrollMax = 20767;
    s.bar = {0, 6840, 10980, 735};
    s.barBanner = u"Image1"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command2"_s, u"Повернутися"_s, 2280, 1575, u"Testu_Dijeprusliwnuk"_s},
                 {u"Command3"_s, u"Дієприслівник"_s, 4080, 1695, u"Dijeprusliwnuk"_s},
                 {u"Command1"_s, u"Зміст "_s, 6000, 1695, u"Smict"_s}};
    s.heading = u"Варіант2. Дієприслівник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3720, 720, 2895, 255};
    s.headingFore = kBlue;
    auto f = testSheet(d, s);
    // The banner scrolls with the content, above the heading.
    f.image(u"Image5"_s, 0, 0, 10980, 615).picture(u"banner_585x41"_s).stretch();
    f.image(u"Image4"_s, 8880, 720, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: option sets with lock-out.
    constexpr int kLeft = 480, kLabelLeft = 7080;
    int top = 1320;
    const auto item = [&](int n, const QString& task, QStringList captions, int key, std::vector<int> heights = {}) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.heights = std::move(heights);
        top = optionTask(f, {u"Label%1"_s.arg(n + 1), top, n <= 2 ? 8280 : 9960, 255, task}, it, Choice::LockOut) + 360;
    };
    item(1, u"1. Дієприслівником називається:"_s,
         {u"самостійна частина мови, що означає додаткову дію;"_s,
          u"форма дієслова, що означає додаткову дію або стан;"_s,
          u"особлива форма дієслова, що означає додаткову дію або стан;"_s,
          u"особлива незмінна форма дієслова, що означає додаткову дію або стан і відповідає на питання що "
          u"зробивши? що роблячи?"_s},
         3, {255, 255, 255, 375});
    item(2, u"2. Усі слова є дієприслівниками у рядку:"_s,
         {u"роблячи, роблений, привабливий;"_s, u"гусячий, гублячи, зумовлювати;"_s,
          u"стерпівши, знісши, спостерігаючи;"_s, u"взявши, даючи, намальований."_s},
         2);
    item(3, u"3. Усі дієприслівники мають доконаний вид у рядку:"_s,
         {u"сівши, нісши, йдучи;"_s, u"закріпивши, піднявши, піднімаючи;"_s, u"вигукнувши, з\u2019ївши, приїхавши;"_s,
          u"зумівши, роблячи, носячи."_s},
         2);
    item(4, u"4. Позначте речення, у якому неправильно розставлено розділові знаки:"_s,
         {u"Брати у батьківській жили старій оселі не розділившися;"_s,
          u"Поїзд мчав майже не зупиняючись на станціях врізаючись у білі глибини безкраїх березових лісів;"_s,
          u"Маковей і стріляв, і плакав , і сміявся, не чуючи себе, не чуючи інших;"_s,
          u"Так пішли ми в життя на світанку, полюбивши велику мету."_s},
         1, {255, 375, 375, 255});
    item(5, u"5. Дієприслівники доконаного виду утворюються за допомогою суфіксів:"_s,
         {u"-учи, ючи;"_s, u"-ачи, ячи;"_s, u"-анн(ий), -янн(ий);"_s, u"-ши, -вши."_s}, 3);
    item(6, u"6. Позначте рядок, у якому всі дієприслівники з часткою не пишуться окремо:"_s,
         {u"не/пускаючи, не/вгаваючи, не/вирішивши, не/знаючи;"_s,
          u"не/кажучи, не/здужавши, не/дотягнувши, не/працюючи;"_s,
          u"не/хтуючи, не/взявши, не/застеливши, не/знайшовши;"_s,
          u"не/діючи, не/сумуючи, не/бажаючи, не/перемігши."_s},
         0);

    // Items 7 to 11: statements to tick.
    taskLabel(f, u"Label9"_s, 2400, top, 6255, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    top += 480;
    const auto boxes = [&](const QString& task, const QString& taskName, CheckItem it) {
        taskLabel(f, taskName, kLeft, top, 9960, 255, task);
        top += 360;
        for (Statement& st : it.statements) {
            st.top = top;
            top += st.height + 105;
        }
        top += 255;
        checkBoxes(f, it);
    };
    const auto st = [](const QString& caption, bool right, int height = 255) {
        return Statement{caption, 0, right, height};
    };
    boxes(u"7. Позначте рядки, у яких всі слова - дієприслівники доконаного виду:"_s, u"Label8"_s,
          {7, 1, kLeft, 6480, kLabelLeft,
           {st(u"схаменувшись, мандруючи, загородивши;"_s, false), st(u"розказавши, перескочивши, підстрибнувши;"_s, true),
            st(u"зображуючи, купаючись, загоряючи;"_s, false), st(u"посіявши, перемігши, здійнявши."_s, true)}});
    boxes(u"8. У яких рядках не всі слова є дієприслівниками:"_s, u"Label10"_s,
          {8, 5, kLeft, 6480, kLabelLeft,
           {st(u"забувши, записаний, забуваючи, зліплений;"_s, true),
            st(u"бажаючи, спаливши, засинаючи, граючись;"_s, false),
            st(u"йдучи, стрибаючий, подаючи, спитавши;"_s, true),
            st(u"соромлячись, похнюплений, стомившись, знайомлячи."_s, true)}});
    boxes(u"9. У яких реченнях всі слова з часткою не  пишуться окремо:"_s, u"Label11"_s,
          {9, 9, kLeft, 6480, kLabelLeft,
           {st(u"не/пізнавши, не/доробивши, не/волячи, не/знайшовши, не/створивши;"_s, false),
            st(u"не/відходячи, не/розуміючи, не/підійшовши, не/розкривши, не/виконавши;"_s, true),
            st(u"не/побачена мною зірка, тарілка не/вимита, ніким не/розгадана тайна;"_s, true),
            st(u"не/пересікаючи, не/домовившись, не/покоячись, не/дооцінюючи."_s, false)}});
    {
        // The boxes of item 10 are numbered out of their order down the page; the labels follow the page.
        CheckItem it{10, 13, kLeft, 6480, kLabelLeft,
                     {st(u"не жаліючи сил - лінуючись;"_s, true), st(u"нехтуючи думкою - зважаючи;"_s, true),
                      st(u"вже недочуваючи - прислухаючись;"_s, false), st(u"неволячи - звільняючи."_s, true)}};
        const QStringList names = {u"Check13"_s, u"Check16"_s, u"Check15"_s, u"Check14"_s};
        for (int k = 0; k < 4; ++k)
            it.statements[std::size_t(k)].box = names[k];
        boxes(u"10. Укажіть рядки, в яких не допущено помилку при  доборі дієприслівників-антонімів:"_s,
              u"Label12"_s, it);
    }
    {
        // Item 11: two columns side by side, each with its labels to its right.
        taskLabel(f, u"Label13"_s, kLeft, top, 9960, 255, u"11. Позначити дієприслівники, які з не пишуться разом:"_s);
        top += 360;
        const QStringList left = {u"не/домалювавши"_s, u"не/спиняючись"_s, u"не/волячи"_s, u"не/навидячи"_s,
                                  u"не/пишучи"_s};
        const QStringList right = {u"не/здужаючи"_s, u"не/помітивши"_s, u"недо/бачаючи"_s, u"не/хтуючи"_s,
                                   u"не/дочуваючи"_s};
        const bool leftKeys[] = {false, false, true, true, false};
        const bool rightKeys[] = {true, false, true, true, true};
        CheckItem l{11, 17, kLeft, 2280, 2880, {}}, r{11, 22, 5040, 2280, 7440, {}};
        for (int k = 0; k < 5; ++k) {
            const int t = top + 360 * k;
            l.statements.push_back({left[k], t, leftKeys[k]});
            Statement s2{right[k], t, rightKeys[k]};
            s2.label = verdictName(rightKeys[k], 11, 6 + k);
            r.statements.push_back(s2);
        }
        checkBoxes(f, l);
        checkBoxes(f, r);
        top += 360 * 5 + 255;
    }

    // Item 12: the count on a passage; its labels have each other's colours.
    taskLabel(f, u"Label14"_s, kLeft, top, 9960, 495,
              u"12. Підрахунок. Визначте кількість дієприслівників у тексті. Якщо ви правильно підрахуєте, то "
              u"прочитаєте мудрий вислів."_s);
    top += 600;
    taskLabel(f, u"Label15"_s, kLeft, top, 9135, 2175,
              u"1. Вершники теж стомилися і їхали мовчки. 2. Попереду, пильно вдивляючись у темряву, їхав старий "
              u"провідник. 3. Молодші козаки, понасувавши шапки на самі брови, щільніше куталися у свити від "
              u"холодного вітру. 4. Біля броду отаман, знявши шапку, довго дивився на річку, а малий джура, "
              u"учепившись у гриву коня, ледве тримався в сідлі."_s);
    top += 1440;
    f.textBox(u"Text1"_s, kLeft, top, 735, 375).font(boldFont().name, 12, Bold).centred();
    verdictLabel(f, u"n121"_s, 1440, top + 60, Verdict::Error, 1095).fore(kBlue);
    rewardLabel(f, u"p124"_s, 2640, top + 60, 6255, 255, u"Мово моя, ти - чарівна зірниця"_s, kRed);
    wire(d, CountCheck{CountTrigger::EveryEdit, {}, {{u"Text1"_s, u"4"_s, u"p124"_s, u"n121"_s}}});
    return d;
}

} // namespace pages::topics::dijeprusliwnuk
