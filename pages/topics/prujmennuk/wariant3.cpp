// Preposition practice sheet 3: six option sets with lock-out, two items of statements to tick, two
// matching grids under the edit lock and a count of the prepositions of a text picture.
#include "exercise/exercise.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

PageDesc wariant3Prujmennuk()
{
    PageDesc d(u"Wariant3_prujmennuk"_s, u"Електронний посібник. Зорелинка "_s, 10800, 7575);
    SheetFrame s = practiceSheet(3);
    s.frame = {0, 240, 10575, 36015};
    s.scroll = {10545, 0, 255, 6975};
    s.scrollMax = 28767;
    s.stripWidth = 10575;
    s.stripCaption = u"Frame3"_s;
    s.bar = {0, 6960, 10800, 615};
    s.headingAt = {3480, 240, 3255, 255};
    auto f = testSheet(d, s);
    d.at(u"Label1"_s).back(kSheetBack).desc().transparent = false;
    f.image(u"Image2(3)"_s, 8640, 360, 1875, 3495).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: option sets with lock-out.
    int top = 600;
    const auto item = [&](OptionItem it, const QString& name, int lines, const QString& task) {
        taskLabel(f, name, 240, top, 8280, lines == 1 ? 255 : 495, task);
        top = stackFrom(it, top + (lines == 1 ? 360 : 600), 4, 105) + 120;
        optionSet(f, it, Choice::LockOut);
        return it;
    };
    const auto set = [](int n, QStringList captions, int key) {
        return OptionItem{n, u"Option%1"_s.arg(n), 600, {}, std::move(captions), key, 6720};
    };
    item(set(1,
             {u"Задля, попри, через, край, попід;"_s, u"серед, посеред, понад, через, проміж;"_s,
              u"побіля, коло, з-за, заради, перед;"_s, u"понад, з-над, кінець, близько, вздовж."_s},
             3),
         u"Label2"_s, 1, u"1. Назвати рядок, у якому всі прийменники похідні."_s);
    item(set(2, {u"Ліворуч, кінець, углиб;"_s, u"з-поміж, навпроти, з-над;"_s, u"з-поза, збоку, поряд з;"_s,
                 u"поза, далеко від, з-під."_s},
             0),
         u"Label3"_s, 2,
         u"2. Визначити рядок, у якому всі похідні прийменники утворилися шляхом переходу іменників або "
         u"прислівників у прийменники."_s);
    item(set(3,
             {u"Коло, край, кінець, протягом;"_s, u"углиб, уздовж, навпроти, поруч;"_s,
              u"наперед, навколо, крізь, назустріч;"_s, u"опісля, близько, проміж, посеред."_s},
             0),
         u"Label8"_s, 1, u"3. Указати на рядок, у якому похідні прийменники утворені від іменників."_s);
    item(set(4, {u"На, над, від;"_s, u"по, у, з;"_s, u"після, перед, біля;"_s, u"до, при, під."_s}, 2), u"Label13"_s,
         1, u"4. Визначити, у якому рядку прийменники не можуть виступати в ролі префіксів."_s);
    {
        // The rows hold Index 0, 2, 1 and 3, while the labels are numbered by Index and stand in
        // that order: the second row's label stands in the third row and the third row's in the second.
        OptionItem it = set(5,
                            {u"з/між, з/поза, з/над, з/понад;"_s, u"згідно/з, на/чолі, з/огляду/на, у/ві;"_s,
                             u"з/перед, незалежно/від, із/за, з/під."_s, u"З/поміж, поруч/з, на/відміну/від, за/для;"_s},
                            0);
        it.indexes = {0, 2, 1, 3};
        it.labelsByIndex = true;
        taskLabel(f, u"Label18"_s, 240, top, 8280, 255, u"5. Визначити, у якому рядку всі прийменники пишуться через дефіс."_s);
        top = stackFrom(it, top + 360, 4, 105) + 120;
        it.labelTops = {it.tops[0], it.tops[2], it.tops[1], it.tops[3]};
        optionSet(f, it, Choice::LockOut);
    }
    {
        auto task = taskLabel(f, u"Label23"_s, 240, top, 0, 255,
                              u"6. Укажіть ряд, де між словами слід вживати прийменник "_s);
        task.desc().width = captionTwips(task) + 30;
        taskLabel(f, u"Label24"_s, 240 + task.desc().width, top, 495, 255, u"в:"_s, kBlue);
        OptionItem it = set(6,
                            {u"був ... архіві, сидів ... барлозі, прийде ... травні, плавати ... океані;"_s,
                             u"сидіти ... ямі, позичити ... Андрія, потреба ...  спілкуванні, приходив ... четвер;"_s,
                             u"зайди ... університет, вчитися ... інтернаті, жити ... Ірпені, їздити ... Угорщиною."_s,
                             u"бігти ... сад, приїзд ... Чернігів, бачив ... журналі, ходив ... музей."_s},
                            2);
        it.labelLeft = 6960;
        it.heights = {495, 495, 495, 495};  // the rows take two lines
        top = stackFrom(it, top + 360, 4, 105) + 120;
        optionSet(f, it, Choice::LockOut);
    }

    // Items 7 and 8: statements to tick.
    taskLabel(f, u"Label25"_s, 2400, top, 5175, 255, u"Завдання з кількома правильними відповідями"_s, kBlue);
    top += 360;
    taskLabel(f, u"Label26"_s, 240, top, 9975, 255,
              u"7. Граматичні норми вживання прийменника з іменником порушено в реченні:"_s);
    {
        CheckItem it{7, 1, 600, 6240, 6960, {}};
        const std::pair<QString, bool> rows[] = {{u"Довідки видали по місцю роботи."_s, true},
                                                 {u"В склад комісії ввійшли і вчителі."_s, true},
                                                 {u"За дорученням однокласників Тарас привітав делегацію."_s, false},
                                                 {u"Лист прийшов не по адресу."_s, true}};
        for (const auto& [caption, right] : rows) {
            top += 360;
            it.statements.push_back({caption, top, right});
        }
        checkBoxes(f, it);
    }
    top += 600;
    {
        auto task = taskLabel(f, u"Label27"_s, 240, top, 9975, 255,
                              u"8. Не допущено помилку при вживанні прийменників   у/в  у словосполученнях рядка:"_s);
        const QString caption = task.desc().caption;
        wordLabelOver(f, u"Label28"_s, task, int(caption.indexOf(u"у/в"_s)), u"у/в"_s, true).fore(kBlue);
        CheckItem it{8, 5, 600, 6360, 7080, {}};
        const std::pair<QString, bool> rows[] = {{u"риба в ополонці, у Карпатах;"_s, true},
                                                 {u"озеро в лісі, заглибитись у спогади;"_s, true},
                                                 {u"у Києві, у Тернополі;"_s, true},
                                                 {u"антракт в театрі, була в Львові."_s, false}};
        for (const auto& [caption, right] : rows) {
            top += 360;
            it.statements.push_back({caption, top, right});
        }
        checkBoxes(f, it);
    }

    // Items 9 and 10: matching grids under the edit lock, a mark painted at once.
    top += 600;
    taskLabel(f, u"Label29"_s, 240, top, 9975, 255,
              u"9. З'ясуйте, у якому відмінку вживається прийменник у словосполученні?"_s);
    Matching cases{top + 480, 3480,
                   {u"1.   у родовому;"_s, u"2.   в орудному;"_s, u"3.   у знахідному;"_s, u"4.  у місцевому."_s},
                   {u"А.    заскочити на хвилинку;"_s, u"Б.    доплисти до берега;"_s, u"В.    зустрітися з товаришем;"_s,
                    u"Г.   заблукати в лісі."_s},
                   {255, 255, 255, 255},
                   1,
                   {{2}, {3}, {1}, {4}}};
    cases.boxHeight = 375;
    top = matching(f, cases);
    taskLabel(f, u"Label46"_s, 240, top + 240, 9975, 255, u"10. З'ясуйте, який прийменник вжито у реченні."_s);
    top = matching(f, {top + 720, 3000,
                       {u"1.   простий;"_s, u"2.   складний;"_s, u"3.    складений;"_s, u"4.    похідний від іменника."_s},
                       {u"А.   Блискуче сонце виринало з-поза рожевих хмаринок."_s,
                        u"Б.   Світанок нас застав коло невеличкого сільця."_s,
                        u"В.   Під ногами стиха шелестіло опале листя."_s,
                        u"Г.   Незважаючи на спеку й духоту, косарі співали косарських пісень."_s},
                       {255, 255, 255, 495},
                       17,
                       {{3}, {1}, {4}, {2}}});

    // Item 11: the prepositions of six sentences counted; the right count shows a folk saying.
    top += 240;
    taskLabel(f, u"Label65"_s, 240, top, 9975, 495,
              u"11. Скільки прийменників вжито у тексті? Якщо ви правильно напишете, то прочитаєте народну "
              u"мудрість."_s);
    top += 600;
    f.image(u"Image1"_s, 240, top, 9540, 3555).picture(u"preposition_count_sentences"_s).stretch();
    top += 3675;
    f.textBox(u"Text33"_s, 600, top, 735, 495).font(boldFont().name, 12, Bold).centred();
    rewardLabel(f, u"p111"_s, 1560, top + 120, 5775, 255, u"Без труда нема плода."_s, kBlue);
    verdictLabel(f, u"n111"_s, 1560, top + 120, Verdict::Wrong);
    checkButton(f, u"Command3"_s, 600, top + 600, 1455);
    wire(d, CountCheck{CountTrigger::Button, u"Command3"_s, {{u"Text33"_s, u"8"_s, u"p111"_s, u"n111"_s}}});
    return d;
}

} // namespace pages::topics::prujmennuk
