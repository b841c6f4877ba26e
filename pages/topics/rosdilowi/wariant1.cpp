// Practice sheet "Варіант 1" of the punctuation revision: six free option sets, two items of
// verdict check boxes, a text of seven sentences with ten questions answered by plus boxes that
// paint on the spot, and a text in which the pupil clicks the inserted words.
#include "exercise/exercise.h"
#include "page/fonts.h"
#include "page/units.h"
#include <QFontMetricsF>
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

namespace {

constexpr int kLeft = 480, kOptionLeft = 720, kLabelLeft = 7200;
constexpr std::uint32_t kLightCyan = 0x00FFFF80, kCyan = 0x00FFFF00;

QString box(int n) { return u"Text"_s + QString::number(n); }

int optionItem(ControlRef f, int item, int top, const QString& label, const QString& heading, QStringList captions,
               int key, std::vector<int> heights = {}, int headingHeight = 255)
{
    exercise::OptionItem it{item, u"Option"_s + QString::number(item), kOptionLeft, {}, std::move(captions), key, kLabelLeft};
    it.heights = std::move(heights);
    return exercise::optionTask(f, {label, top, 8160, headingHeight, heading, kLeft}, it, exercise::Choice::Free) + 120;
}

int optionSets(ControlRef f)
{
    int top = 720;
    top = optionItem(f, 1, top, u"Label2"_s,
                     u"1. Укажіть рядок, у якому допущено пунктуаційну помилку при однорідних членах речення:"_s,
                     {u"Досвідчена вчителька і словом, і увагою пригріла хлопчика."_s,
                      u"Над Россю, Дніпром і Сулою в задумі шепочуть гаї."_s,
                      u"Поряд із творами українських письменників на полиці є книги білорусів, і казахів, узбеків, "
                      u"і латишів."_s,
                      u"Сади стояли в тумані білого цвіту дерев: черешень, вишень і яблунь."_s},
                     2, {255, 255, 375, 255}, 495);
    top = optionItem(f, 2, top, u"Label3"_s,
                     u"2. Укажіть речення, у якому допущено пунктуаційну помилку при звертанні:"_s,
                     {u"О незвичайна чародійна мово, твій звук у мене в серці."_s,
                      u"Орачу мій, господарю великий, гостило в тебе сонце за столом."_s,
                      u"Гей ви далі солов'їні, давні  весни сині, одцвіли ви,  облетіли цвітом на калині."_s,
                      u"Чуєш,  мамо, горлиця мені знову нагадала давню пісню колискову. "_s},
                     2);
    top = optionItem(f, 3, top, u"Label4"_s,
                     u"3. Укажіть речення, у якому допущено помилку при вживанні вставних слів:"_s,
                     {u"Жахіть війни, на щастя, ви не знали."_s, u"Мабуть, передчуття розлуки вплинуло на її настрій."_s,
                      u" Коли ж скажіте серце відпочине."_s, u"Це, очевидно, була її помилка."_s},
                     2);
    top = optionItem(f, 4, top, u"Label5"_s, u"4. Укажіть речення з прямою мовою (розділові знаки пропущено):"_s,
                     {u"Підіть і скажіть щоб уже йшли додому. "_s,
                      u"Мудрий учитель казав довго сам учись коли хочеш навчати інших."_s,
                      u"Не радій кажуть чужій біді. "_s, u" Як скажуть люди так і буде. "_s},
                     1);
    top = optionItem(f, 5, top, u"Label6"_s,
                     u"5. Укажіть речення, у якому ставиться тире між підметом і присудком:"_s,
                     {u"Погляд у матусі ніжний, лагідний."_s, u"Для дурнів закон не писаний."_s,
                      u"Яка щедра і неповторна рідна земля. "_s, u"Терпіння ключ від заповітної мрії."_s},
                     3);
    top = optionItem(f, 6, top, u"Label7"_s,
                     u"6. Укажіть рядок, у якому не ставиться тире між підметом і присудком:"_s,
                     {u"Обов'язок пастухів дбати про худобу, старатись знайти для неї добру пашу."_s,
                      u"Моє серце засіяне поле, на якому брунькуються вперше ще не бачені квіти ніколи."_s,
                      u"Це не те, що треба."_s, u"І наша ученість, добром не підкута, то лжа єсть прелюта..."_s},
                     2);
    return top;
}

int checkBoxItems(ControlRef f, int top)
{
    exercise::taskLabel(f, u"Label8"_s, kLeft, top, 6000, 255, u"Завдання з кількома правильними відповідями"_s,
                        exercise::kBlue);
    // A statement longer than a line takes two.
    const auto item = [&f](int number, const QString& label, int top, int height, const QString& heading,
                           int firstBox, std::vector<exercise::Statement> rows) {
        for (exercise::Statement& s : rows)
            s.height = s.caption.size() > 80 ? 435 : 285;
        return exercise::checkTask(f, {label, top, 9135, height, heading, kLeft},
                                          {number, firstBox, kOptionLeft, 7560 - kOptionLeft - 120, 7560, std::move(rows)}, 45) - 120;
    };
    top = item(7, u"Label9"_s, top + 300, 495,
               u"7. Укажіть речення, де правильно розставлені розділові знаки у реченнях з однорідним членами:"_s, 1,
               {{u"Березу, вільху і ліщину, дубів могутність величаву і навіть тихий верболіз - люблю я ліс."_s, 0, true},
                {u"Ранок зачинався тихий та лагідний, все навкіл: і трави, і дерева, і кущі - наче завмерло."_s, 0, true},
                {u"Усе ніби поменшало і звузилось: і дорога, і городи, і стежка в березі, і круча над Россю."_s, 0, true},
                {u"Вся громадськість повинна взятися за охорону нашої чарівної природи, і птахів, і звірів, і садів, "
                 u"і лісів. "_s, 0, false},
                {u"Все блищить новизною: будинки, посадки, вулиці, квіти, школи,  все  росте,  все хорошіє  з  "
                 u"кожним днем."_s, 0, false},
                {u"Тягнуться до сонця: і квітки, і трави, віти кучеряві, гори  голубі."_s, 0, false}});
    return item(8, u"Label10"_s, top, 255, u"8. У яких реченнях правильно вжито тире між підметом і присудком?"_s, 7,
                {{u"Жити - означає любити."_s, 0, true},
                 {u"Мати - це вічне одкровення, вічна радість природи, сталь і ніжність поезії життя "_s, 0, true},
                 {u"Очі їхні - любов та благання, синій смуток ячить з-під повік."_s, 0, true},
                 {u"Дівчина була - як у гарячці."_s, 0, false},
                 {u"Поезія - це діло совісне, не грайся нею безпричинно."_s, 0, true}});
}

// Item 9's passage: its punctuation inside the sentences is left out; the questions ask about the
// sentences by their numbers.
const QString kPassage =
    u"1. Восени в лісі все змінюється дерева кущі трава. "
    u"2. Жовте й червоне листя кружляє над стежкою й тихо падає на землю. "
    u"3. Дідусь промовив Онуку мабуть скоро прийде зима бо журавлі вже летять на південь. "
    u"4. Коли над полем пролетів журавлиний ключ на луках стало тихо. "
    u"5. Вечір був холодний але в хаті пахло свіжим хлібом. "
    u"6. Ми на щастя встигли додому до дощу. "
    u"7. Бабуся подала нам три яблука й дві груші й сказала Їжте діти поки я поставлю чайник.\r\n\r\n"_s;

// One question of item 9: its label over a row of seven cells, each a sentence-number box with a
// plus box over its right end.
struct Question {
    QString label, caption;
    std::vector<int> numbers, plus;  // sentences 1 to 7
    std::vector<int> keys;
    int top;  // the first line of boxes
    int secondLine = 480;
    int labelHeight = 255;
};

std::vector<int> run(int first)
{
    std::vector<int> out;
    for (int n = first; n < first + 7; ++n)
        out.push_back(n);
    return out;
}

const std::vector<Question> kQuestions = {
    {u"Label20"_s, u"1) Позначте речення із вставними словами:"_s, {1, 3, 5, 7, 11, 12, 15}, {2, 4, 6, 8, 13, 14, 16},
     {6, 14}, 21480},
    {u"Label24"_s, u"2) Відшукайте речення з прямою мовою. "_s, {17, 19, 21, 23, 25, 26, 27},
     {18, 20, 22, 24, 28, 29, 30}, {22, 30}, 22920},
    {u"Label25"_s, u"3) Відшукайте речення із звертанням:"_s, run(31), run(38), {40, 44}, 24360},
    {u"Label26"_s, u"4) Позначте прості речення:"_s, run(45), run(52), {52, 53, 57}, 25680, 600},
    {u"Label27"_s, u"5) Позначте речення з однорідними членами:"_s, {59, 60, 61, 62, 63, 64, 71},
     {65, 66, 67, 68, 69, 70, 72}, {65, 66, 72}, 27120},
    {u"Label28"_s, u"6)  Позначте речення з узагальнювальним словом і однорідними членами:"_s, run(73), run(80), {80},
     28440},
    {u"Label29"_s, u"7)  Позначте речення, в яких є прикметники:"_s, run(87), run(94), {95, 97, 98}, 29760, 600},
    {u"Label30"_s, u"8)  Позначте  речення, у яких є займенники:"_s, run(101), run(108), {108, 113, 114}, 31200},
    {u"Label32"_s, u"9) Позначте речення, в яких  є числівник:"_s, run(115), run(122), {128}, 32520},
    {u"Label33"_s,
     u"10) Установіть речення, яке відповідає такій характеристиці: речення просте, розповідне, неокличне, "
     u"двоскладне, поширене, ускладнене вставним словом."_s,
     run(129), run(136), {141}, 34200, 480, 495},
};

void sentenceQuestions(PageDesc& d, ControlRef f)
{
    // The task's first line ends in a run of blanks, so that "Розділові знаки пропущено." opens its
    // second line; the red end of the instruction lies over those blanks.
    const QString first = u"9. Прочитайте текст і позначте відповіді на завдання 1- 10,"_s;
    const QFontMetricsF m(qtFont(exercise::boldFont()));
    const int lineWidth = int(m.horizontalAdvance(first + blanks(19)) + m.horizontalAdvance(u"Розд"_s));
    exercise::taskLabel(f, u"Label16"_s, 240, 18480, lineWidth * kTwipsPerPixel, 495,
                        first + blanks(19) + u"Розділові знаки пропущено. "_s)
        .back(exercise::kSheetBack);
    d.at(u"Label16"_s).desc().transparent = false;
    const int instruction = 240 + int(m.horizontalAdvance(first + u' ')) * kTwipsPerPixel;
    exercise::taskLabel(f, u"Label21"_s, instruction, 18480, 1935, 255, u"поставивши знак+."_s, exercise::kRed)
        .back(exercise::kSheetBack);
    d.at(u"Label21"_s).desc().transparent = false;
    // The colour legend on the task's second line, side by side.
    f.textBox(u"Text9"_s, 3600, 18720, 615, 285).back(page::kWrong);
    exercise::taskLabel(f, u"Label22"_s, 4320, 18720, 1575, 255, u"неправильно"_s, exercise::kBlue);
    f.textBox(u"Text10"_s, 6360, 18720, 735, 285).back(page::kRight);
    exercise::taskLabel(f, u"Label23"_s, 7200, 18720, 1455, 255, u"правильно"_s, exercise::kBlue);
    exercise::taskLabel(f, u"Label19"_s, 240, 19200, 8895, 2055, kPassage, exercise::kBlue);

    const int numberLefts[] = {480, 2280, 4200, 6000};
    const int plusLefts[] = {1320, 3240, 5040, 6840};
    const QList<int> lightCyan = {2, 6, 8, 13, 14, 16, 18, 20, 22, 24, 28, 29, 30, 38, 39};
    const QList<int> noBlank = {1, 73}, trailingBlank = {36, 79, 130};
    exercise::PlusGrid grid;
    grid.check = exercise::PlusCheck::InstantNoRepaint;
    grid.lock = exercise::PlusLock::None;
    for (const Question& q : kQuestions) {
        exercise::taskLabel(f, q.label, kLeft, q.top - (q.labelHeight > 255 ? 720 : 360),
                            8655, q.labelHeight, q.caption);
        // The number boxes first, so that the plus boxes lie in front of them.
        for (int s = 0; s < 7; ++s) {
            const int top = q.top + (s < 4 ? 0 : q.secondLine), col = s % 4;
            const int n = q.numbers[std::size_t(s)];
            QString caption = QString::number(s + 1) + (noBlank.contains(n) ? u""_s : u" "_s) + u"речення"_s;
            if (trailingBlank.contains(n))
                caption += u' ';
            f.textBox(box(n), numberLefts[col], top, plusLefts[col] + 495 - numberLefts[col], 285).text(caption);
        }
        QStringList row;
        for (int s = 0; s < 7; ++s) {
            const int top = q.top + (s < 4 ? 0 : q.secondLine), col = s % 4;
            const int n = q.plus[std::size_t(s)];
            f.textBox(box(n), plusLefts[col], top, n == 97 ? 615 : 495, 285).back(lightCyan.contains(n) ? kLightCyan : kCyan);
            row << box(n);
        }
        grid.rows.push_back(row);
        for (int k : q.keys)
            grid.keys << box(k);
    }
    exercise::wire(d, grid);
}

void insertedWords(PageDesc& d, ControlRef f)
{
    exercise::taskLabel(f, u"Label34"_s, kLeft, 35520, 8655, 255,
                        u"10. Позначити вставні слова у реченнях. (Розділові знаки пропущено)"_s);
    auto text = exercise::taskLabel(f, u"Label35"_s, kOptionLeft, 35880, 8775, 975, QString());
    const std::vector<exercise::Gap> gaps = exercise::cutGaps(
        text, u"1. Завтра [мабуть] буде сонячний день. 2. Ця книжка [може] й не нова, але дуже цікава. "
              u"3. [Вочевидь] весна цього року прийде рано. 4. Біда [кажуть] не сама ходить, а з дітками."_s);
    QStringList words;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const QString name = u"Label"_s + QString::number(36 + int(i));
        exercise::wordLabel(f, name, gaps[i].at.left, gaps[i].at.top, gaps[i].at.width, gaps[i].at.height,
                            gaps[i].target, false)
            .centred();
        words << name;
    }
    exercise::verdictLabel(f, u"p111"_s, 960, 37200, exercise::Verdict::Right, 1215);
    exercise::verdictLabel(f, u"n111"_s, 960, 37200, exercise::Verdict::Wrong, 1455);
    exercise::wire(d, exercise::WordText{{u"Label35"_s}, words, u"p111"_s, u"n111"_s});
}

} // namespace

PageDesc wariant1Rosdilowi()
{
    PageDesc d(u"Wariant1_Rosdilowi"_s, u"Електронний посібник. Зорелинка "_s, 11085, 7350);
    exercise::SheetFrame s;
    s.frame = {0, 120, 10695, 38855};
    s.scroll = {10680, 0, 375, 6615};
    s.scrollMax = 31767;
    s.stripWidth = 10695;
    s.stripCaption = u"Frame3"_s;
    s.stripBanners = {u"Image1"_s, u"Image4(1)"_s};
    s.secondBannerLeft = 4800;
    s.bar = {0, 6600, 11055, 735};
    s.barPicture = {0, 0, 11415, 735};
    s.barBanner = u"Image2"_s;
    s.buttonTop = 240;
    s.buttons = {{u"Command1"_s, u"Повернутися "_s, 2280, 1455, u"Testu_Rosdilowi"_s},
                 {u"Command2"_s, u"Зміст "_s, 4440, 1455, u"Smict"_s}};
    s.heading = u"Варіант 1. Розділові знаки у вивчених синтаксичних конструкціях"_s;
    s.headingName = u"Label1"_s;
    s.headingFore = exercise::kBlue;
    s.headingAt = {1320, 360, 7095, 255};
    auto f = exercise::testSheet(d, s);
    f.image(u"Image4(0)"_s, 8760, 720, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();
    checkBoxItems(f, optionSets(f));
    sentenceQuestions(d, f);
    insertedWords(d, f);
    return d;
}

} // namespace pages::topics::rosdilowi
