// Preposition practice sheet 1: six free option sets, two items of statements to tick (the first
// with its highlighted words in boxes over the gaps), a count of the prepositions of a passage, a
// text with two grids under marked-only checks and seven phrases to write after a worked example.
#include <algorithm>

#include "exercise/exercise.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

namespace {

// Six sentences with eight prepositions: Коло; Над (and the noun коло); Із-за, з-за; Від, край;
// Перед; Круг.
const QString kCountPassage =
    u"1. Діти гралися коло хати. 2. Над ставом кружляли ластівки, описуючи широке коло. 3. Із-за хмар "
    u"визирнуло сонце, а з-за лісу долинула пісня. 4. Від річки віяло прохолодою, а край дороги синіли "
    u"волошки. 5. Перед світанком заспівали півні. 6. Круг багаття сиділи пастухи й тихо розмовляли."_s;

// Seven sentences; the words to be written together, apart or with a hyphen are parted by a slash.
const QString kGridText =
    u"1. Перед/зимою природа поволі засинає. 2. Птахи відлітають від/своїх гнізд. 3. По/над землею "
    u"пливуть низькі сірі хмари. 4. Сонце тепер рідко визирає із/за них. 5. Дерева скидають листя, тому що "
    u"настає холодна осінь. 6. Як/би хотілося, щоб літо тривало для/усіх довше! 7. Хлібороби радіють "
    u"першому снігу, через те, що він укриває озимину."_s;

// The statement's text starts after its tick box, 18 pixels in.
constexpr int kStatementIndent = 270;

// Where the n-th run of blanks of a statement begins (from 0).
int gapAt(const QString& c, int n)
{
    qsizetype i = 0;
    for (;; --n) {
        i = c.indexOf(u"  "_s, i);
        if (n == 0 || i < 0)
            return int(std::max<qsizetype>(i, 0));
        while (i < c.size() && c[i] == u' ')
            ++i;
    }
}

// One grid of item 10: its heading, its row statements and the 7-column grid of plus boxes.
struct Grid {
    QString heading, headingName;
    std::vector<std::pair<QString, QString>> statements;  // name, caption
    QStringList rowHeads, rowHeadNames, colHeadNames;
    int firstBox;
    std::vector<std::vector<int>> keys;
    QString button;
};

int grid(ControlRef f, int top, const Grid& g)
{
    taskLabel(f, g.headingName, 600, top, 9615, 495, g.heading);
    top += 600;
    for (const auto& [name, caption] : g.statements) {
        f.label(name, 600, top, 9615, 255).caption(caption).font(boldFont().name, 8.25, Bold).transparent();
        top += 300;
    }
    top += 60;
    GridTable t{600, top};
    t.rowHeads = g.rowHeads;
    t.rowHeadNames = g.rowHeadNames;
    t.colHeads = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    t.colHeadNames = g.colHeadNames;
    t.headPoints = 9.75;
    t.keys = g.keys;
    t.firstBox = g.firstBox;
    t.check = PlusCheck::MarkedOnly;
    t.lock = PlusLock::None;
    t.button = g.button;
    plusGrid(f, t);
    const int bottom = top + 480 * (int(g.rowHeads.size()) + 1);
    checkButton(f, g.button, 6240, bottom - 480, 1455);
    return bottom;
}

} // namespace

PageDesc wariant1Prujmennuk()
{
    PageDesc d(u"Wariant1_prujmennuk"_s, u"Електронний посібник. Зорелинка"_s, 10695, 7680);
    SheetFrame s = practiceSheet(1);
    s.frame = {0, 0, 10455, 39715};
    s.scroll = {10440, 0, 255, 6975};
    s.stripWidth = 10455;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(2)"_s};
    s.secondBannerLeft = 4440;
    s.bar = {0, 6960, 10695, 735};
    s.barBanner = u"Image2(1)"_s;
    s.headingAt = {3480, 600, 3255, 255};
    auto f = testSheet(d, s);
    f.image(u"Image4(0)"_s, 8400, 480, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: free option sets, Index 0 to 3 from the top.
    const auto item = [&](int n, const QString& name, const QString& task, int key, QStringList captions) {
        const int top = 960 + 1920 * (n - 1);
        taskLabel(f, name, 240, top, 8040, 255, task);
        optionSet(f, {n, u"Option%1"_s.arg(n), 600, {top + 360, top + 720, top + 1080, top + 1440}, std::move(captions),
                      key, 6480},
                  Choice::Free);
    };
    item(1, u"Label2"_s, u"1. Прийменник належить до:"_s, 1,
         {u"самостійних частин мови;"_s, u"службових частин мови;"_s, u"особливих частин мови;"_s,
          u"головних частин мови."_s});
    item(2, u"Label3(0)"_s, u"2. За походженням прийменники є:"_s, 2,
         {u"простими і складними;"_s, u"службовими і допоміжними;"_s, u"непохідними і похідними;"_s,
          u"самостійними і службовивими."_s});
    item(3, u"Label4"_s, u"3. Усі похідні прийменники пишуться через дефіс у рядку:"_s, 2,
         {u"по/над, по/за, по/під, по/серед;"_s, u"за/для, про/між, по/між, по/біля;"_s, u"із/за, з/під, з/поміж;"_s,
          u"по/серед, за/ради, на/впроти, о/крім."_s});
    item(4, u"Label5"_s, u"4. Перейшов у прийменник іменник у реченні:"_s, 2,
         {u"Хочеться хоч подивитись на свій край милий;"_s, u"На край світу билину море покотило;"_s,
          u"Хата була третя од кінця й стояла край вишневого садочка;"_s, u"Я про це чула краєм вуха. "_s});
    item(5, u"Label12"_s, u"5. Граматичну норму вживання прийменника порушено в реченні:"_s, 3,
         {u"Ганна Іванівна — за фахом учитель фізики;"_s, u"Подруга надіслала мені поздоровлення поштою;"_s,
          u"Усі діяли згідно з програмою;"_s, u"Видали нові підручники по українській мові. "_s});
    item(6, u"Label6"_s, u"6. Виберіть рядок, у якому всі прийменники пишуться окремо:"_s, 0,
         {u"З/метою, у/галузі, за/винятком, незважаючи/на, за/допомогою;"_s,
          u"У/зв'язку/з, в/наслідок, по/серед, з/поза, по/між;"_s, u"По/під, в/продовж, під/кінець, по/над, з/посеред;"_s,
          u"За/для, одночасно/з, що/до, з/над, з/під."_s});

    // Item 7: statements whose highlighted words stand in boxes over their gaps; item 8: four more.
    taskLabel(f, u"Label7"_s, 2400, 12480, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    taskLabel(f, u"Label8"_s, 240, 12840, 9975, 255, u"7. Укажіть речення, де виділене слово є прийменником:"_s);
    {
        struct Word {
            QString box, text;
            int gap;  // which run of blanks of the statement it covers; -1 after its end
        };
        const struct { QString caption; bool right; std::vector<Word> words; } rows[] = {
            {u"Шукай краси, добра шукай! Не йди в чужий за ним                      "_s, false,
             {{u"Text1"_s, u"край "_s, 0}}},
            {u"              води лелека на намулі бродить"_s, true, {{u"Text2"_s, u"Край"_s, 0}}},
            {u"Сухе згорить                сирого, правдиве й добре                   злого."_s, true,
             {{u"Text3"_s, u"коло"_s, 0}, {u"Text4"_s, u"коло"_s, 1}}},
            {u"Спіраль буття, закружена спіраль, кінчивши                  , починає інше."_s, false,
             {{u"Text5"_s, u"коло"_s, 0}}},
            {u"Пурга залізна віє "_s, false, {{u"Text6"_s, u"насупроти"_s, -1}}},
            {u"Кінь рине                                  виру."_s, false, {{u"Text7"_s, u"насупроти"_s, 0}}},
        };
        CheckItem it{7, 1, 600, 5880, 6600, {}};
        for (int k = 0; k < 6; ++k)
            it.statements.push_back({rows[k].caption, 13200 + 360 * k, rows[k].right});
        checkBoxes(f, it);
        // The word boxes lie in front of their statements.
        for (int k = 0; k < 6; ++k) {
            ControlRef check = d.at(u"Check%1"_s.arg(k + 1));
            const QString& c = rows[k].caption;
            for (const Word& w : rows[k].words) {
                int at = int(c.size());
                if (w.gap >= 0) {
                    at = gapAt(c, w.gap);
                    at += at > 0 ? 1 : 0;  // one blank left before the word
                }
                const int left = 600 + kStatementIndent + captionTwips(check, at);
                auto box = answerBox(f, w.box, left, 13200 + 360 * k - 15, 0).text(w.text).fore(kBlue).back(kSheetBack);
                box.desc().width = captionTwips(box) + 120;
            }
        }
    }
    taskLabel(f, u"Label9"_s, 240, 15480, 9975, 255, u"8. Вкажіть непохідні прийменники:"_s);
    checkBoxes(f, {8, 7, 600, 5880, 6600,
                   {{u"через;"_s, 15840, true}, {u"вздовж;"_s, 16200, false}, {u"між;"_s, 16560, true},
                    {u"про."_s, 16920, true}}});

    // Item 9: the prepositions of a passage counted; the right count shows a saying.
    taskLabel(f, u"Label10"_s, 240, 17400, 9975, 495,
              u"9. Визначити скільки прийменників у тексті.  Якщо правильно напишете кількість прийменників, то "
              u"прочитаєте мудрий вислів."_s);
    taskLabel(f, u"Label11"_s, 600, 18000, 9255, 1455, kCountPassage, kBlue);
    answerBox(f, u"Text8"_s, 600, 19560, 735, 375).back(kLightYellow);
    rewardLabel(f, u"p91"_s, 1560, 19620, 5775, 375, u"Говори мало, слухай багато, а думай ще більше."_s, kBlue);
    verdictLabel(f, u"n91"_s, 1560, 19620, Verdict::Wrong);
    checkButton(f, u"Command7"_s, 7560, 19560, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command7"_s, {{u"Text8"_s, u"8"_s, u"p91"_s, u"n91"_s}}});

    // Item 10: a text and two grids on its prepositions, each locked by its check.
    taskLabel(f, u"Label13"_s, 240, 20160, 9975, 255,
              u"10. Прочитайте текст і позначте відповіді на завдання 1 - 2 знаком +."_s);
    taskLabel(f, u"Label14"_s, 600, 20520, 9135, 1575, kGridText);
    int top = grid(f, 22200,
                   {u"1) Установіть відповідність між номерами речень із прийменниками та характеристикою цих "
                    u"прийменників."_s,
                    u"Label18"_s,
                    {{u"Label15"_s, u"А.      непохідні."_s},
                     {u"Label16"_s, u"Б.     утворені складанням непохідних прийменників."_s},
                     {u"Label17"_s, u"В.     утворені шляхом переходу інших частин мови у прийменники."_s},
                     {u"Label19"_s, u"Г.     утворені поєднанням частин мови з непохідними прийменниками."_s}},
                    {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s},
                    {u"Label20"_s, u"Label28"_s, u"Label22"_s, u"Label26"_s},
                    {u"Label31"_s, u"Label27"_s, u"Label21"_s, u"Label25"_s, u"Label23"_s, u"Label29"_s, u"Label24"_s},
                    9,
                    {{2, 6}, {3, 4}, {1}, {}},
                    u"Command5"_s});
    top = grid(f, top + 180,
               {u"2) Установіть відповідність між номерами речень із прийменниками та їх правописом:"_s,
                u"Label32"_s,
                {{u"Label33"_s, u"А.     разом."_s},
                 {u"Label34"_s, u"Б.     окремо від самостійних частин мови."_s},
                 {u"Label35"_s, u"В.     через дефіс."_s}},
                {u"А"_s, u"Б"_s, u"В"_s},
                {u"Label30"_s, u"Label36"_s, u"Label44"_s},
                {u"Label45"_s, u"Label43"_s, u"Label42"_s, u"Label40"_s, u"Label41"_s, u"Label39"_s, u"Label38"_s},
                37,
                {{3}, {1, 2, 6}, {4}},
                u"Command6"_s});

    // Item 11: prepositions with their nouns written together, apart or with a hyphen.
    top += 360;
    taskLabel(f, u"Label46"_s, 240, top, 9975, 255, u"11. Напишіть правильно слова. "_s);
    top += 420;
    taskLabel(f, u"Label47"_s, 600, top + 60, 2400, 255, u"на/перекір знегодам"_s);
    workedExample(f, u"Text58"_s, 3120, top, 2775, u"наперекір знегодам"_s, 375).font(boldFont().name, 9.75, Bold);
    const struct { QString label, prompt, box, key; } rows[] = {
        {u"Label48"_s, u"з/по/за  хат"_s, u"Text59"_s, u"з-поза хат"_s},
        {u"Label49"_s, u"із/за  лісу"_s, u"Text60"_s, u"із-за лісу"_s},
        {u"Label50"_s, u"на/зустріч бурі"_s, u"Text61"_s, u"назустріч бурі"_s},
        {u"Label51"_s, u"по/серед жит"_s, u"Text62"_s, u"посеред жит"_s},
        {u"Label52"_s, u"з/перед носа"_s, u"Text63"_s, u"з-перед носа"_s},
        {u"Label53"_s, u"по/під вікнами"_s, u"Text64"_s, u"попід вікнами"_s},
        {u"Label37"_s, u"за/для  нас"_s, u"Text65"_s, u"задля нас"_s},
    };
    FillIn check{u"Command3"_s, {}};
    for (const auto& r : rows) {
        top += 480;
        taskLabel(f, r.label, 600, top + 60, 2400, 255, r.prompt);
        answerBox(f, r.box, 3120, top, 2175, 375);
        check.answers.push_back({r.box, r.key});
    }
    checkButton(f, u"Command3"_s, 3120, top + 600, 1455);
    wire(d, std::move(check));
    return d;
}

} // namespace pages::topics::prujmennuk
