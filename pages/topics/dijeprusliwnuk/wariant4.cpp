// The adverbial-participle graded test: six option sets, a matching grid with one entry per row,
// two counts on a text, five sentences to punctuate and six forms to make, judged by the graded
// check "Перевірити".
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

namespace {

constexpr std::uint32_t kDarkBlue = 0x00C00000;
// Where the sentences of item 7 stand, so that the word under Label11 lies beneath it.
// Sentence Б begins on the fourth line, and the column's width ends its first line with that word.
constexpr int kSentencesLeft = 4530, kSentencesTop = 14565, kSentencesWidth = 3285;

} // namespace

PageDesc wariant4()
{
    PageDesc d(u"Wariant4_Dijeprusliwnuk"_s, u"Електронний посібник. Зорелинка "_s, 10350, 7560);
    SheetFrame s;
    s.frame = {0, 0, 10095, 39650};
    s.scroll = {10080, 0, 255, 6975};
    s.scrollMax = 32067;
    s.stripWidth = 10095;
    s.secondBannerLeft = 4080;
    s.bar = {-120, 6960, 10575, 615};
    s.barPicture = {0, 0, 10695, 615};
    s.buttonTop = 120;
    s.buttons = {{u"Command2"_s, u"Повернутися"_s, 2160, 1575, u"Testu_Dijeprusliwnuk"_s},
                 {u"Command3"_s, u"Дієприслівник"_s, 4200, 1695, u"Dijeprusliwnuk"_s},
                 {u"Command1"_s, u"Зміст "_s, 6120, 1695, u"Smict"_s}};
    s.heading = u"Контрольна робота . Дієприслівник"_s;
    s.headingName = u"Label1"_s;
    s.headingAt = {3000, 480, 4095, 255};
    auto f = testSheet(d, s);

    // Items 1 to 6: option sets with lock-out, 2 points each.
    const auto item = [&](int n, const QString& task, int key, QStringList captions) {
        const int top = 960 + 2060 * (n - 1);
        taskLabel(f, u"Label%1"_s.arg(n + 1), 480, top, 9360, 255, task);
        OptionItem it;
        it.item = n;
        it.array = u"Option%1"_s.arg(n);
        it.left = 480;
        it.tops = {top + 420, top + 780, top + 1140, top + 1500};
        if (n == 1) {  // its second option takes two lines
            it.tops = {top + 420, top + 720, top + 1140, top + 1500};
            it.heights = {255, 375, 255, 255};
        }
        it.captions = std::move(captions);
        it.key = key;
        it.labelLeft = n == 1 ? 7080 : 6840;
        optionSet(f, it, Choice::LockOut, 2);
    };
    item(1, u"1. У якому рядку всі дієприслівники з не пишуться окремо?"_s, 2,
         {u"Не/пізнавши, не/доробивши, не/волячи, не/знайшовши, не/створивши;"_s,
          u"Не/перетинаючи, не/домовившись, не/покоячись, не/дооцінюючи, не/розв'язавши;"_s,
          u"Не/відходячи, не/розуміючи, не/підійшовши, не/розкривши, не/виконавши;"_s,
          u"Не/відгукнувшись, не/спромігшись, не/переглянувши, не/хтуючи, не/вгаваючи."_s});
    item(2, u"2. У якому рядку всі дієприслівники недоконаного виду?"_s, 3,
         {u"Уміючи, питаючи, піднімаючись, переказуючи, зустрівшись;"_s,
          u"Побачивши, бажаючи, відкидаючи, почувши, пізнавши;"_s,
          u"Пишучи, сидячи, згадавши, почепивши, віддзеркалюючи;"_s,
          u"Кажучи, пливучи, несучи, володіючи, трясучись."_s});
    item(3, u"3. Усі слова є дієприслівниками в рядку:"_s, 2,
         {u"роблений, роблячи, привабливий;"_s, u"гусячий, гублячи, зумовлювати;"_s,
          u"стерпівши, знісши, спостерігаючи;"_s, u"взявши, даючи, намальований."_s});
    item(4, u"4. Усі дієприслівники мають доконаний вид у рядку:"_s, 2,
         {u"зумівши, роблячи, носячи;"_s, u"закріпивши, піднявши, піднімаючи;"_s,
          u"вигукнувши, з\u2019ївши, приїхавши;"_s, u"сівши, нісши, йдучи."_s});
    item(5, u"5. Усі дієприслівники із часткою не пишуться окремо в рядку:"_s, 0,
         {u"(не)пускаючи, (не)знаючи, (не)вирішивши;"_s, u"(не)кажучи, (не)здужавши, (не)працюючи;"_s,
          u"(не)хтуючи, (не)взявши, (не)бажаючи;"_s, u"(не)навидячи, (не)зводячи, (не)переглянувши."_s});
    item(6, u"6. Одиничний дієприслівник не виділяється комами в реченні (розділові знаки опущено):"_s, 1,
         {u"Озирнувшись хлопець помахав нам рукою."_s, u"Учні відповідали на запитання стоячи."_s,
          u"Сонце сідаючи золотило верхівки сосен."_s, u"Усміхнувшись дівчина відчинила хвіртку."_s});

    // Item 7: two descriptions matched with the adverbial participles of three sentences, one
    // entry per row.
    taskLabel(f, u"Label9"_s, 480, 13680, 9360, 255,
              u"7. Установіть відповідність між дієприслівниками і їх морфологічним розбором."_s);
    taskLabel(f, u"Label17"_s, 480, 13980, 4815, 255, u"Правильну відповідь позначте знаком +"_s, kBlue)
        .back(kSheetBack);
    taskLabel(f, u"Label8"_s, 480, 14400, 3735, 3135,
              u" 1. Особлива форма дієслова \u2014 дієприслівник, доконаного виду, у реченні є обставиною минулого "
              u"часу.\r\n2. Особлива форма дієслова \u2014 дієприслівник, недоконаного виду, у реченні є обставиною "
              u"теперішнього часу."_s)
        .back(kSheetBack);
    f.line(u"Line1"_s, 4320, 14280, 4320, 17520).fore(kBlue).width(2);
    taskLabel(f, u"Label10"_s, kSentencesLeft, kSentencesTop, kSentencesWidth, 2955,
              u"А.  Десятки ліхтарів освітили засніжену площу й застиглі в тиші будинки.\r\n"
              u"Б.  Рідний краю, я,   згадуючи    тебе в далекій дорозі, щоразу відчуваю, як дорога мені "
              u"рідна домівка.\r\n"
              u"В.  Обминувши    старий млин біля ставу, ми вийшли на польову дорогу й побачили вдалині рідну хату."
              u"\r\n1В"_s);
    f.label(u"Label11"_s, 6480, 15240, 1335, 255)
        .caption(u"згадуючи"_s)
        .back(kSheetBack)
        .font(boldFont().name, boldFont().points, Bold);
    {
        int line = 2;
        for (int k = 0; k <= 3; ++k)
            f.line(u"Line%1"_s.arg(line++), 1440, 17760 + 480 * k, 4320, 17760 + 480 * k);
        for (int k = 0; k <= 4; ++k)
            f.line(u"Line%1"_s.arg(line++), 1440 + 720 * k, 17760, 1440 + 720 * k, 19200);
        const auto head = [&](const QString& name, int left, int top, const QString& caption, std::uint32_t fore) {
            taskLabel(f, name, left + 180, top + 120, 375, 255, caption, fore).centred();
        };
        head(u"Label13"_s, 2160, 17760, u"А"_s, kDarkBlue);
        head(u"Label14"_s, 2880, 17760, u"Б"_s, kDarkBlue);
        head(u"Label16"_s, 3600, 17760, u"В"_s, kBlue);
        head(u"Label12"_s, 1440, 18240, u"1"_s, kDarkBlue);
        head(u"Label15"_s, 1440, 18720, u"2"_s, kDarkBlue);
        for (int n = 1; n <= 6; ++n)
            f.textBox(u"Text%1"_s.arg(n), 2160 + 720 * ((n - 1) % 3) + 112, 18240 + 480 * ((n - 1) / 3) + 98, 495, 285);
    }
    const PlusGrid grid{{{u"Text1"_s, u"Text2"_s, u"Text3"_s}, {u"Text4"_s, u"Text5"_s, u"Text6"_s}},
                        {u"Text3"_s, u"Text5"_s},
                        PlusCheck::Strict,
                        PlusLock::EditLock,
                        1};
    wire(d, grid);

    // Item 8: two counts on a text.
    taskLabel(f, u"Label18"_s, 480, 19800, 9360, 255, u"8. Прочитайте текст, скільки дієприслівників є у тексті?"_s);
    f.image(u"Image1"_s, 480, 20160, 7560, 3555).picture(u"adverbial_participle_summer"_s).stretch();
    const auto count = [&](const QString& question, const QString& caption, int top, int n, const QString& reward) {
        taskLabel(f, question, 480, top, 9360, 495, caption);
        f.textBox(u"Text%1"_s.arg(n + 6), 480, top + 540, 735, 375).font(boldFont().name, 12, Bold).centred();
        rewardLabel(f, u"p8%1"_s.arg(n), 1440, top + 600, 8415, 255, reward, kBlue);
        verdictLabel(f, u"n8%1"_s.arg(n), 1440, top + 600, Verdict::Wrong);
    };
    count(u"Label19"_s,
          u"Скільки дієприслівників у тексті? Якщо ви правильно напишете то прочитаєте вислів про людину"_s, 23880, 1,
          u"Людина - найвеличніша  з усіх істот. Людина - найпідліша з усіх істот."_s);
    count(u"Label20"_s,
          u"Скільки дієприслівників недоконаного виду є у тексті? Якщо ви правильно напишете, то прочитаєте "
          u"прислів'я"_s,
          25080, 2, u"Бійся собаки спереду, коня - ззаду, а людину з усіх боків."_s);

    // Item 9: the commas of adverbial-participle phrases.
    taskLabel(f, u"Label21"_s, 480, 27840, 9360, 255,
              u"9. Запишіть речення, поставте розділові знаки при дієприслівниковому звороті."_s);
    const struct { QString label, caption, box; int width; } sentences[] = {
        {u"Label22"_s, u"Весною він цвів білим цвітом піднявши до сонця свої свічки."_s, u"Text9"_s, 8295},
        {u"Label23"_s, u"Альпініст загадково посміхаючись розповідає про останнє сходження."_s, u"Text10"_s, 8775},
        {u"Label24"_s, u"Не спитавши броду не лізь у воду."_s, u"Text11"_s, 6015},
        {u"Label25"_s, u"Верби дрімали заглядаючи у воду ніби в дзеркало."_s, u"Text12"_s, 7455},
        {u"Label26"_s, u"Верби схилившись над тихим Дінцем розчісують коси зелені."_s, u"Text13"_s, 8055},
    };
    const QString punctuated[] = {
        u"Весною він цвів білим цвітом, піднявши до сонця свої свічки."_s,
        u"Альпініст, загадково посміхаючись, розповідає про останнє сходження."_s,
        u"Не спитавши броду, не лізь у воду."_s,
        u"Верби дрімали, заглядаючи у воду, ніби в дзеркало."_s,
        u"Верби, схилившись над тихим Дінцем, розчісують коси зелені."_s,
    };
    for (int k = 0; k < 5; ++k) {
        const int top = 28320 + 960 * k;
        f.label(sentences[k].label, 480, top, 9360, 255).caption(sentences[k].caption).transparent();
        f.textBox(sentences[k].box, 480, top + 300, sentences[k].width, 285).font(boldFont().name, 8.25, Bold);
    }

    // Item 10: adverbial participles formed from verbs.
    taskLabel(f, u"Label28"_s, 480, 33120, 9360, 255,
              u"10. Утворіть дієприслівники недоконаного виду теперішнього часу."_s);
    const struct { QString label, verb, box; } verbs[] = {
        {u"Label29"_s, u"бажають"_s, u"Text14"_s}, {u"Label30"_s, u"ненавидять"_s, u"Text15"_s},
        {u"Label31"_s, u"бачать"_s, u"Text16"_s},  {u"Label32"_s, u"креслять"_s, u"Text17"_s},
        {u"Label33"_s, u"писати"_s, u"Text18"_s},  {u"Label34"_s, u"слухають"_s, u"Text19"_s},
    };
    const QString formed[] = {u"бажаючи"_s, u"ненавидячи"_s, u"бачачи"_s, u"креслячи"_s, u"пишучи"_s, u"слухаючи"_s};
    for (int k = 0; k < 6; ++k) {
        const int top = 33600 + 480 * (k / 2), left = k % 2 == 0 ? 480 : 5040;
        taskLabel(f, verbs[k].label, left, top, 1575, 255, verbs[k].verb);
        answerBox(f, verbs[k].box, left + 1680, top - 15, 1815);
    }

    // The graded check.
    ResultPanel panel;
    panel.button = {u"Command6"_s, {600, 36840, 1575, 615}};
    panel.picture = {u"Image4"_s, {2280, 36120, 1815, 1965}};
    panel.asset = u"portrait_b_146x179"_s;
    panel.opening = {u"Label27"_s, {4320, 36600, 1575, 375}, u"Ви набрали"_s};
    panel.scoreBox = {u"Label35"_s, {5940, 36480, 615, 495}};
    panel.points = {u"Label36"_s, {6660, 36600, 375, 375}};
    panel.tail = {u"Label37"_s, {7080, 36600, 2535, 375}, u"із 60 можливих."_s};
    panel.gradeLabel = {u"Label38"_s, {4320, 37560, 1095, 375}, u"Оцінка"_s};
    panel.gradeBox = {u"Label39"_s, {5940, 37440, 615, 495}};
    panel.boxPoints = 12;
    const auto counted = [](int n) {
        return CountAnswer{u"Text%1"_s.arg(n + 6), u"2"_s, u"p8%1"_s.arg(n), u"n8%1"_s.arg(n), true, 1};
    };
    std::vector<Answer> commas, forms;
    for (int n = 13; n >= 9; --n)
        commas.push_back({u"Text%1"_s.arg(n), punctuated[n - 9], 4});
    for (int n = 19; n >= 14; --n)
        forms.push_back({u"Text%1"_s.arg(n), formed[n - 14], 4});
    gradedCheck(f, panel, {judgeCounts({counted(2), counted(1)}), judgeGrid(grid), judgeAnswers(std::move(commas)),
                           judgeAnswers(std::move(forms))});
    return d;
}

} // namespace pages::topics::dijeprusliwnuk
