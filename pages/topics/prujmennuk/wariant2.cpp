// Preposition practice sheet 2: six option sets with lock-out, two items of statements to tick, a
// click-the-word text of nine sentences, two matching grids under the edit lock (the first with a
// row of two key cells that takes two entries) and a count of the prepositions of a poem.
#include "exercise/exercise.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

namespace {

// Nine sentences, a line each, numbered without a 6; the thirteen prepositions are the word
// labels' captions: У, крізь; по; з; з-над, з; з-за; в, коло; З-під; проміж; з, з-понад.
const QStringList kSentences = {
    u"1. У лісі крізь гілля пробивається сонце."_s,
    u"2. Діти бігають по галявині."_s,
    u"3. Запах меду долинає з поля."_s,
    u"4. Туман піднявся з-над річки, а з лугу повіяло свіжістю."_s,
    u"5. Місяць визирнув з-за хмари."_s,
    u"7. Стара верба росте в саду коло криниці."_s,
    u"8. З-під снігу пробився перший пролісок."_s,
    u"9. Стежка в'ється проміж дерев."_s,
    u"10. Журавлі повертаються з вирію з-понад моря."_s,
};

// The word labels by sentence: name, preposition.
const std::vector<std::vector<std::pair<QString, QString>>> kPrepositions = {
    {{u"Label9"_s, u"У"_s}, {u"Label11"_s, u"крізь"_s}},
    {{u"Label12"_s, u"по"_s}},
    {{u"Label14"_s, u"з"_s}},
    {{u"Label15"_s, u"з-над"_s}, {u"Label16"_s, u"з"_s}},
    {{u"Label17"_s, u"з-за"_s}},
    {{u"Label19"_s, u"в"_s}, {u"Label20"_s, u"коло"_s}},
    {{u"Label21"_s, u"З-під"_s}},
    {{u"Label22"_s, u"проміж"_s}},
    {{u"Label24"_s, u"з"_s}, {u"Label25"_s, u"з-понад"_s}},
};

// Where the word stands in the sentence, a word on its own, after the given position.
int wordAt(const QString& sentence, const QString& word, int from)
{
    for (qsizetype i = sentence.indexOf(word, from); i >= 0; i = sentence.indexOf(word, i + 1)) {
        const bool starts = i == 0 || sentence[i - 1] == u' ';
        const qsizetype end = i + word.size();
        const bool ends = end == sentence.size() || sentence[end] == u' ';
        if (starts && ends)
            return int(i);
    }
    return -1;
}

} // namespace

PageDesc wariant2Prujmennuk()
{
    PageDesc d(u"Wariant2_prujmennuk"_s, u"Електронний посібник. Зорелинка "_s, 10650, 7590);
    SheetFrame s = practiceSheet(2);
    s.frame = {0, 0, 10455, 39895};
    s.scroll = {10440, 0, 255, 6975};
    s.stripWidth = 10455;
    s.bar = {0, 6960, 10695, 615};
    s.headingAt = {3480, 600, 3495, 300};
    auto f = testSheet(d, s);
    d.at(u"Label1"_s).font(boldFont().name, 12, Bold);

    // Items 1 to 6: option sets with lock-out.
    int top = 960;
    const auto item = [&](int n, const QString& name, int lines, const QString& task, int key, QStringList captions) {
        taskLabel(f, name, 240, top, 9975, lines == 1 ? 255 : 495, task);
        OptionItem it{n, u"Option%1"_s.arg(n), 600, {}, std::move(captions), key, 6480};
        top = stackFrom(it, top + (lines == 1 ? 360 : 600), 4, 105) + 120;
        optionSet(f, it, Choice::LockOut);
    };
    item(1, u"Label2"_s, 1, u"1. Назвати рядок, у якому всі прийменники похідні."_s, 2,
         {u"Біля, повз, поперед, назустріч, окрім;"_s, u"кінець, із-за, через, навколо, після;"_s,
          u"коло, у зв'язку з, поперед, поміж, з-між;"_s, u"З-під, серед, замість, близько, після."_s});
    item(2, u"Label3"_s, 2,
         u"2. . Визначити рядок, у якому всі похідні прийменники утворилися шляхом поєднання двох і більше "
         u"непохідних прийменників."_s,
         0, {u"Задля, попід, із-за;"_s, u"углиб, з-поміж, зсередини;"_s, u"поряд з, попід, попри;"_s,
             u"зверху, з-за, збоку, від."_s});
    item(3, u"Label8"_s, 1, u"3. Визначити рядок, у якому похідні прийменники утворені від прислівників."_s, 1,
         {u"Близько, вглиб, край, посеред;"_s, u"навколо, навкруги, уздовж, упоперек;"_s,
          u" напередодні, окрім, замість, проміж;"_s, u"назустріч, протягом, кінець, наперекір."_s});
    item(4, u"Label13"_s, 1, u"4. Визначити, у якому рядку прийменники не можуть виступати в ролі префіксів."_s, 2,
         {u"В, при, за;"_s, u"з, між, на;"_s, u"через, поміж, поряд;"_s, u"від, під, по."_s});
    item(5, u"Label18"_s, 1, u"5. Визначити, у якому рядку всі прийменники пишуться окремо."_s, 1,
         {u"На/в/коло, на/відміну/від, з/поміж, із/над;"_s, u"у/справі, незважаючи/на, з/метою, згідно/з;"_s,
          u"за/для, по/під, відповідно/до, на/перед;"_s, u"З/поза, у/супереч, по/близу, незалежно/від."_s});
    item(6, u"Label23"_s, 1, u"6. Прийменник пишуть через дефіс у реченні:"_s, 3,
         {u"Стежка стелиться бита по/між трав, по/серед жита;"_s,
          u"Іду я вальною землею по/над схвильованим Дніпром;"_s,
          u"Польова дорога м'яко стелиться по/під ногами."_s,
          u"Жайвір сіє проміння, як умілий сіяч, з/під крила."_s});

    // Items 7 and 8: statements to tick.
    taskLabel(f, u"Label4"_s, 2400, top, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    top += 360;
    const auto statements = [&](int n, const QString& name, const QString& task, int firstBox,
                                std::vector<std::pair<QString, bool>> rows) {
        taskLabel(f, name, 240, top, 9975, 255, task);
        CheckItem it{n, firstBox, 600, 5760, 6480, {}};
        for (const auto& [caption, right] : rows) {
            top += 360;
            it.statements.push_back({caption, top, right});
        }
        checkBoxes(f, it);
        top += 480;
    };
    statements(7, u"Label5"_s, u"7. Укажіть ряди, де всі прийменники належать до однієї групи за походженням:"_s, 1,
               {{u"про, через, у, під, від."_s, true},
                {u"поміж, із-за, коло, край, близько."_s, true},
                {u"з-посеред, з-між, попід, поміж, між."_s, false},
                {u"крім, край, побіля, біля, над."_s, false},
                {u"кінець, навкруги, об, при, задля."_s, false},
                {u"поміж, з-поміж, вздовж, довкола, поза."_s, true}});
    statements(8, u"Label10"_s, u"8. Укажіть рядки, де всі прийменники мають однаковий принцип написання:"_s, 7,
               {{u"що/до, по/руч, за/ради, по/над, згідно/з;"_s, false},
                {u"за/для, до/вкола, по/під, на/вколо, у/продовж;"_s, true},
                {u"на/перед, з/за, по/за, по/біля, в/слід;"_s, false},
                {u"із/за, з/поміж, з/поза, з/над, з/посеред;"_s, true},
                {u"на/перекір, на/зустріч, на/противагу, з/над, з/посеред;"_s, false},
                {u"згідно/з, відповідно/до, незалежно/від, за/винятком, за/допомогою."_s, false}});

    // Item 9: the prepositions of nine sentences found by a click.
    taskLabel(f, u"Label6"_s, 240, 18360, 9975, 255, u"9. Виділіть прийменники у реченнях. "_s);
    {
        auto text = taskLabel(f, u"Label7"_s, 480, 18720, 8175, 2055, kSentences.join(u"\r\n"_s));
        WordText item{{u"Label7"_s}, {}, u"p91"_s, u"n91"_s};
        int lineStart = 0;
        for (int k = 0; k < kSentences.size(); ++k) {
            int from = 0;
            for (const auto& [name, word] : kPrepositions[std::size_t(k)]) {
                const int at = wordAt(kSentences[k], word, from);
                from = at + 1;
                wordLabelOver(f, name, text, lineStart + at, word, true);
                item.words << name;
            }
            lineStart += int(kSentences[k].size()) + 2;
        }
        verdictLabel(f, u"p91"_s, 480, 21120, Verdict::Right);
        verdictLabel(f, u"n91"_s, 480, 21120, Verdict::Wrong);
        wire(d, std::move(item));
    }

    // Items 10 and 11: matching grids under the edit lock, a mark painted at once.
    taskLabel(f, u"Label26"_s, 240, 21600, 9975, 255, u"10. З'ясуйте будову прийменників,  поданих у реченнях."_s);
    Matching structure{22080, 3240,
                       {u"1.   простий;"_s, u"2.   складний;"_s, u"3.   складений;"_s, u"4.   похідний від прислівника."_s},
                       {u"А.   З-поміж героїчних сторінок нашого недавнього минулого відлунює всенародним болем "
                        u"трагедія Крут."_s,
                        u"Б.   На ранок океан розгойдало ще дужче."_s, u"В. Чутка  вмить завихоріла вздовж села."_s,
                        u"Г.   Таємниче блаженство, незважаючи на хвилювання, проймає його щоразу, коли він сідає до "
                        u"рояля."_s},
                       {495, 255, 255, 495},
                       1,
                       {{2}, {1, 3}, {4}, {3}}};
    structure.statementNames = {u"Label27"_s, u"Label28"_s, u"Label29"_s, u"Label30"_s};
    structure.textNames = {u"Label31"_s, u"Label32"_s, u"Label33"_s, u"Label34"_s};
    structure.rowHeadNames = {u"Label36"_s, u"Label47"_s, u"Label46"_s, u"Label50"_s};
    structure.colHeadNames = {u"Label48"_s, u"Label45"_s, u"Label44"_s, u"Label42"_s};
    // Row 2 has two key cells: it takes two entries, so that its right answer can be given.
    structure.entries = {1, 2};
    top = matching(f, structure);
    taskLabel(f, u"Label52"_s, 240, top + 240, 9975, 495,
              u"11. З'ясуйте, які за походженням (похідні чи непохідні) прийменники вжито у поданих "
              u"словосполученнях."_s);
    Matching origin{top + 840, 6480,
                    {u"1.   непохідний;"_s, u"2.   похідний від іменника;"_s, u"3.   похідний від прислівника;"_s,
                     u"4.   похідний, утворений словосполученням двох непохідних прийменників;"_s},
                    {u"А.   з друзями;"_s, u"Б.   мимо саду;"_s, u"В.   протягом року;"_s, u"Г.   із-за хмари."_s},
                    {255, 255, 255, 495},
                    17,
                    {{1}, {3}, {2}, {4}}};
    origin.statementNames = {u"Label53"_s, u"Label54"_s, u"Label55"_s, u"Label56"_s};
    origin.textNames = {u"Label57"_s, u"Label58"_s, u"Label59"_s, u"Label60"_s};
    origin.rowHeadNames = {u"Label41"_s, u"Label37"_s, u"Label51"_s, u"Label39"_s};
    origin.colHeadNames = {u"Label49"_s, u"Label43"_s, u"Label40"_s, u"Label38"_s};
    origin.hintFore = 0x000000C0;
    top = matching(f, origin);

    // Item 12: the prepositions of a poem counted; the right count shows a proverb.
    top += 240;
    taskLabel(f, u"Label62"_s, 240, top, 9975, 495,
              u"12. Прочитайте вірш. Скільки прийменників вжито тут? Якщо ви правильно запишете, то прочитаєте "
              u"прислів'я."_s);
    top += 600;
    f.image(u"Image1"_s, 240, top, 9645, 4065).picture(u"preposition_spring_poem"_s).stretch();
    top += 4185;
    f.textBox(u"Text33"_s, 600, top, 735, 405).font(boldFont().name, 12, Bold).fore(kRed);
    rewardLabel(f, u"p121"_s, 1560, top + 75, 7815, 255,
                u"Хто не слухає маминої науки, той потрапить біді в руки."_s, kBlue);
    verdictLabel(f, u"n121"_s, 1560, top + 75, Verdict::Wrong);
    checkButton(f, u"Command3"_s, 600, top + 525, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command3"_s, {{u"Text33"_s, u"6"_s, u"p121"_s, u"n121"_s}}});
    return d;
}

} // namespace pages::topics::prujmennuk
