// Adverb practice sheet 3: six option sets with lock-out, twelve statements to tick, twelve words
// written together or apart after two worked examples, a count of the adverbs of a poem and a
// click-the-word poem.
#include "exercise/exercise.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

namespace {

constexpr std::uint32_t kDarkBlue = 0x00C00000;

// The poem of item 11, a text label to a line; its five adverbs lie under word labels. The sixth
// line keeps its adverb without the last letter, which the word label supplies.
struct Line {
    QString caption, word, wordCaption;
};
const Line kPoem[] = {
    {u"Я прокинусь рано-рано,"_s, u"Label31"_s, u"рано-рано"_s},
    {u"Вмию личко з-під крана."_s, {}, {}},
    {u"Маму з татом привітаю,"_s, {}, {}},
    {u"Пісню сонцю заспіваю."_s, {}, {}},
    {u"Ліжко застелю гарнесенько,"_s, u"Label43"_s, u"гарнесенько"_s},
    {u"Одягнуся я швиденьк ,"_s, u"Label44"_s, u"швиденько"_s},
    {u"Кашу з'їм смачну, гарячу,"_s, {}, {}},
    {u"Котика в саду побачу."_s, {}, {}},
    {u"Подивлюся я навколо:"_s, u"Label45"_s, u"навколо"_s},
    {u"Сяє небо, квітне поле."_s, {}, {}},
    {u"Друзям я обов'язково"_s, u"Label46"_s, u"обов'язково"_s},
    {u"Подарую щире слово!"_s, {}, {}},
};

} // namespace

PageDesc wariant3()
{
    PageDesc d(u"Wariant3_prusliwnuk"_s, u"Електронний посібник. Зорелинка"_s, 10305, 7350);
    SheetFrame s = sheetFrame(u"Варіант 3. Прислівник"_s);
    s.frame = {0, 0, 10995, 38655};
    s.scroll = {10080, 0, 255, 6615};
    s.scrollMax = 31767;
    s.bar = {0, 6600, 10335, 720};
    s.barBanner = u"Image2(0)"_s;
    s.barPicture = {0, 0, 11295, 735};
    s.headingAt = {3360, 480, 3015, 255};
    auto f = testSheet(d, s);
    f.image(u"Image1"_s, 0, 0, 6030, 330).picture(u"banner_402x22"_s);
    f.image(u"Image2(1)"_s, 4320, 0, 6030, 330).picture(u"banner_402x22"_s);

    // Items 1 to 6: option sets with lock-out.
    const auto item = [&](int n, int top, int lines, const QString& task, int key, QStringList captions,
                          int labelLeft, std::vector<int> heights = {}) {
        taskLabel(f, u"Label%1"_s.arg(n + 1), 480, top, 9360, lines == 1 ? 255 : 495, task);
        OptionItem it{n, u"Option%1"_s.arg(n), 480, {}, std::move(captions), key, labelLeft};
        it.heights = std::move(heights);
        stackFrom(it, top + (lines == 1 ? 360 : 600), 4, 105);
        optionSet(f, it, Choice::LockOut);
    };
    item(1, 840, 2, u"1. Позначте рядок, не від усіх прислівників якого можна утворити ступені порівняння:"_s, 2,
         {u"погано, гарно, розумно, сумлінно;"_s, u"холодно, щиро, міцно, голосно;"_s,
          u"щойно, міцно, спросоння, наперекір;"_s, u"зручно, тихо, дорого, завзято."_s},
         5880);
    item(2, 2880, 1, u"2. Позначте рядок, у якому всі прислівники пишуться окремо:"_s, 0,
         {u"без/відома, в/обмін, до/вподоби, кінець/кінцем;"_s, u"з/ходу, на/добраніч, ось/ось, у/день;"_s,
          u"з/надвору, ні/звідки, за/очі, будь/де;"_s, u"що/години, у/край, на/бігу, вряди/годи."_s},
         5880);
    item(3, 4680, 1, u"3. Позначте рядок, до складу всіх словосполучень якого входять прислівники:"_s, 1,
         {u"скло (в)руці, прийти (в)день народження, заїхати (до)дому;"_s,
          u"вивчити (на)пам\u2019ять, розбігтися (в)(різно)(біч), зробити (на)(швидку) (руч);"_s,
          u"росли (у)купі, (на)зустріч з поетом, скласти (в)двоє;"_s,
          u"одяг (до)лиця, попрацювати (на)славу Вітчизни, заходити (по)черзі."_s},
         7560, {255, 495, 255, 255});
    item(4, 6600, 1, u"4. Позначте правильне твердження:"_s, 2,
         {u"Прислівники походять як від самостійних, так і від службових частин мови."_s,
          u"Прислівник є змінною частиною мови."_s, u"Прислівники не мають закінчень."_s,
          u"У прислівники не можуть переходити інші частини мови."_s},
         7560);
    item(5, 8520, 1, u"5. Позначте рядок прислівників найвищого ступеня порівняння:"_s, 3,
         {u"глибше, пізніше, гарніше;"_s, u"дорожче, дужче, нижче;"_s, u"більш тяжко, менш зручно, куди краще;"_s,
          u"наймиліше, найшвидше, найчастіше."_s},
         5880);
    item(6, 10320, 1, u"6. Позначте рядок, всі прислівники якого пишуться через дефіс:"_s, 1,
         {u"будь/де, по/латині, на/скаку, до/вподоби;"_s, u"по/українському, по/сусідськи, більш/менш, як/небудь;"_s,
          u"до/дому, с/першу, видимо/невидимо, часто/густо;"_s, u"казна/коли, на/дворі, віч/на/віч, сама/самотою."_s},
         5880);

    // Items 7 and 8: statements to tick.
    taskLabel(f, u"Label9"_s, 2400, 12120, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kDarkBlue);
    taskLabel(f, u"Label8"_s, 480, 12600, 9360, 255, u"7. Укажіть правильні твердження:"_s);
    {
        CheckItem it{7, 1, 480, 6360, 6960, {}};
        const struct { QString caption; bool right; int height; } rows[] = {
            {u"Складні прислівники пишуться тільки разом."_s, false, 255},
            {u"У прислівниках пишеться стільки н, скільки їх було у прикметниках і дієприкметниках, від яких "
             u"вони утворені."_s,
             true, 495},
            {u"Після г, к, х  у кінці прислівників пишеться і."_s, false, 255},
            {u"Прислівники, утворені шляхом злиття основ, пишуться разом."_s, true, 255},
            {u"З підсилювальними прислівниками дуже, зовсім, цілком частка не пишеться разом."_s, true, 495},
            {u"Прислівники формуються тільки на основі інших прислівників."_s, false, 255},
        };
        int top = 12960;
        for (const auto& r : rows) {
            it.statements.push_back({r.caption, top, r.right, r.height});
            top += r.height + 105;
        }
        checkBoxes(f, it);
    }
    taskLabel(f, u"Label10"_s, 480, 15600, 9360, 255, u"8. Укажіть ряди, де всі прислівники пишуться разом:"_s);
    {
        CheckItem it{8, 7, 480, 6360, 6960, {}};
        const std::pair<QString, bool> rows[] = {
            {u"До/щенту, на/весні, по/одинці, з/рештою, до/вподоби;"_s, false},
            {u"в/розсип, чим/раз, у/поперек, на/самоті, кінець/кінцем;"_s, false},
            {u"до/дому, с/повна, на/швидку, в/нічию, після/завтра;"_s, true},
            {u"у/вечері, натще/серце, по/підвіконню, при/вселюдно;"_s, true},
            {u"сто/крат, без/вісти, в/наслідок, в/основному, в/цілому;"_s, false},
            {u"за/панібрата, стрім/голов, в/бік, що/середи, на/поготові."_s, true},
        };
        for (int k = 0; k < 6; ++k)
            it.statements.push_back({rows[k].first, 15960 + 360 * k, rows[k].second});
        checkBoxes(f, it);
    }

    // Item 9: the same words written together or apart, after two worked examples.
    taskLabel(f, u"Label11"_s, 480, 18360, 9360, 255, u"9. Запишіть правильно слова за зразком."_s);
    {
        const std::pair<QString, QString> rows[] = {
            {u"Прийти в/день"_s, u"вдень"_s},
            {u"Приїхати в/день народження"_s, u"в день"_s},
            {u"звернути в/бік"_s, u"вбік"_s},
            {u"ударити в/бік"_s, u"в бік"_s},
            {u"зателефонувати з/ранку"_s, u"зранку"_s},
            {u"працювати з/ранку до вечора"_s, u"з ранку"_s},
            {u"зібрати до/купи"_s, u"докупи"_s},
            {u"до/купи документів додали нові"_s, u"до купи"_s},
            {u"рости в/гору"_s, u"вгору"_s},
            {u"підніматися в/гору"_s, u"в гору"_s},
            {u"бігти на/зустріч комусь"_s, u"назустріч"_s},
            {u"прийти на/зустріч з актором"_s, u"на зустріч"_s},
            {u"підняти очі до/гори"_s, u"догори"_s},
            {u"дійти до/гори"_s, u"до гори"_s},
        };
        FillIn check{u"Command4"_s, {}};
        for (int k = 0; k < 14; ++k) {
            const int top = 18840 + 480 * k;
            taskLabel(f, u"Label%1"_s.arg(12 + k), 480, top, 4080, 255, rows[k].first);
            const QString box = u"Text%1"_s.arg(1 + k);
            const int width = k < 2 ? 1095 : k < 4 ? 1215 : 1695;
            if (k < 2)
                workedExample(f, box, 4680, top - 15, width, rows[k].second);
            else
                answerBox(f, box, 4680, top - 15, width);
            if (k >= 2)
                check.answers.insert(check.answers.begin(), Answer{box, rows[k].second});  // judged from the last up
        }
        checkButton(f, u"Command4"_s, 7080, 25080, 1215);
        wire(d, std::move(check));
    }

    // Item 10: the adverbs of a poem counted; the right count shows a word of advice.
    taskLabel(f, u"Label26"_s, 480, 25680, 9360, 255, u"10. Прочитайте текст. Скільки прислівників вжито у тексті?"_s);
    f.image(u"Image3"_s, 1080, 26160, 7515, 4815).picture(u"adverb_winter_evening"_s).stretch();
    f.label(u"Label29"_s, 480, 31200, 7095, 255)
        .caption(u"Якщо правильно напишете, то прочитаєте мудру пораду."_s)
        .fore(kRed)
        .transparent();
    f.textBox(u"Text15"_s, 960, 31680, 735, 495).font(boldFont().name, 12, Bold).centred();
    rewardLabel(f, u"p101"_s, 2160, 31920, 4695, 255, u"Твори добро щоднини, бо ти - людина!"_s, kDarkBlue);
    verdictLabel(f, u"n101"_s, 2160, 31920, Verdict::Wrong);
    checkButton(f, u"Command5"_s, 6960, 31800, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command5"_s, {{u"Text15"_s, u"5"_s, u"p101"_s, u"n101"_s}}});

    // Item 11: the adverbs of a poem found by a click.
    taskLabel(f, u"Label27"_s, 480, 32640, 9360, 255, u"11. Прочитайте уважно текст. Виділіть  прислівники."_s);
    taskLabel(f, u"Label28"_s, 3000, 33360, 3735, 255, u"Як зробити день веселим"_s);
    {
        WordText text{{}, {}, u"p111"_s, u"n111"_s};
        std::vector<ControlRef> lines;
        for (int k = 0; k < 12; ++k) {
            const QString name = u"Label%1"_s.arg(k == 0 ? 30 : 31 + k);
            auto t = taskLabel(f, name, 840, 33840 + 360 * k, 0, 255, kPoem[k].caption);
            t.desc().width = captionTwips(t) + 60;
            lines.push_back(t);
            text.texts << name;
        }
        for (int k = 0; k < 12; ++k) {
            if (kPoem[k].word.isEmpty())
                continue;
            const QString& c = kPoem[k].caption;
            const int at = int(c.indexOf(kPoem[k].wordCaption.chopped(1)));
            wordLabelOver(f, kPoem[k].word, lines[std::size_t(k)], at, kPoem[k].wordCaption, true);
            text.words << kPoem[k].word;
        }
        taskLabel(f, u"p111"_s, 5880, 35640, 1455, 255, captionOf(Verdict::Right), kDarkBlue).hidden();
        verdictLabel(f, u"n111"_s, 5880, 35640, Verdict::Wrong);
        wire(d, std::move(text));
    }
    return d;
}

} // namespace pages::topics::prusliwnuk
