// Particle practice sheet "Варіант 1": six free option sets on particles and their kinds, two items
// of statements to tick, the shades of meaning matched under row lock-out, and a crossword of
// synonyms with "не" across a column that spells the word the task asks for.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

namespace {

const int kLeft = 480;
const int kLabelLeft = 6360;
const int kWidth = 9375;

// The crossword: every row crosses the column at Left 4080 with its fixed letter.
const int kColumn = 4080;
const int kFirstRow = 26400;
const int kCell = 600;

struct Word {
    QString word;
    int fixed;  // the fixed letter's position in the word, from 0
    QString number;
};

} // namespace

PageDesc wariant1Chastka()
{
    PageDesc d(u"Wariant1_chastka"_s, u"Електронний посібник. Зорелинка"_s, 10935, 7425);
    SheetFrame s;
    s.frame = {0, 120, 11815, 34015};
    s.scroll = {10680, 0, 255, 6855};
    s.scrollMax = 26767;
    s.stripWidth = 10575;
    s.stripBanners = {u"Image3"_s, u"Image1"_s};
    s.secondBannerLeft = 4560;
    s.bar = {0, 6840, 10935, 615};
    s.barBanner = u"Image2(1)"_s;
    s.barPicture = {0, 0, 11415, 615};
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися  "_s, 1800, 1575, u"Testu_chastka"_s},
                 {u"Command2"_s, u"Частка "_s, 4320, 1575, u"Chastka"_s},
                 {u"Command1"_s, u"Зміст "_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Варіант 1. Частка "_s;
    s.headingAt = {3840, 360, 2535, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);
    // The top strip stands 120 in from the window's left edge, its first banner 360 left of it.
    d.at(u"Frame3"_s).desc().left = 120;
    d.at(u"Image3"_s).desc().left = -360;
    f.image(u"Image4(0)"_s, 8160, 360, 1755, 3015).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: free option sets, 360 apart.
    const auto item = [&](int n, const QString& label, int top, const QString& task, int key, QStringList captions) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        return optionTask(f, {label, top, n <= 2 ? 7575 : kWidth, 255, task}, it, Choice::Free);
    };
    int top = item(1, u"Label2"_s, 720, u"1. Укажіть рядок, у якому всі слова - частки:"_s, 2,
                   {u"б, ані, і, в, на;"_s, u"чи, не, хай, мовляв, з-понад;"_s, u"хіба, невже, лишень, справді, чи;"_s,
                    u"мовби, ніби, із-за, що, тільки."_s});
    top = item(2, u"Label3"_s, top, u"2. Укажіть рядок, у якому всі слова - формотворчі частки:"_s, 2,
               {u"не, ні, ані, би;"_s, u"чи, невже, хіба;"_s, u"най-, як-, щонай-, хай;"_s, u"ось, це, онде, от."_s});
    top = item(3, u"Label4"_s, top, u"3. У реченні \"Хотіла б я піснею стати\" частка:"_s, 3,
               {u"надає реченню вказівного смислового відтінку;"_s, u"вказує на емоції мовця;"_s,
                u"утворює нове слово;"_s, u"утворює граматичну форму."_s});
    top = item(4, u"Label5"_s, top, u"4. Укажіть рядок, у якому всі слова - модальні частки (спонукальні):"_s, 1,
               {u"чи, невже, хіба, годі;"_s, u"бодай, давай, -но, -бо;"_s, u"он, таки, якраз, аби;"_s,
                u"лишень, тільки, майже, ну."_s});
    top = item(5, u"Label6"_s, top, u"5. Укажіть речення, у якому частка виконує формотворчу роль:"_s, 3,
               {u"Батьку, подаруй синові книжку;"_s, u"Чи не краще, батьку, подарувати синові книжку?;"_s,
                u"Батько подарував синові книжку;"_s, u"Нехай батько подарує синові книжку."_s});
    top = item(6, u"Label7"_s, top, u"6. Укажіть рядок, у якому всі слова - вказівні частки:"_s, 2,
               {u"осьде, от, он, точно;"_s, u"онде, тільки, майже, справді;"_s, u"ото, то, ось, он;"_s,
                u"ось, це, оце, воно."_s});

    // Items 7 and 8: statements to tick, three right in each.
    taskLabel(f, u"Label8"_s, kLeft, top, kWidth, 255, u"Завдання з кількома правильними відповідями"_s);
    taskLabel(f, u"Label9"_s, kLeft, top + 360, kWidth, 255, u"7. Укажіть ряди, де всі слова є частками:"_s);
    top += 720;
    const auto statements = [&](std::initializer_list<std::pair<QString, bool>> list) {
        std::vector<Statement> out;
        for (const auto& [caption, right] : list) {
            out.push_back({caption, top, right});
            top += 330;
        }
        return out;
    };
    checkBoxes(f, {7, 1, kLeft, 5760, kLabelLeft,
                   statements({{u"Аби-, де-, це, б, якби. "_s, false},
                               {u"Би, то, ось, так, хоч."_s, true},
                               {u"Коли, де, як, стільки, щоб. "_s, false},
                               {u" Тільки, лише, виключно, авжеж, гаразд."_s, true},
                               {u"Ані, не, мов, та ну, але. "_s, false},
                               {u"Нехай, навіть, майже, ледве, просто."_s, true}})});
    taskLabel(f, u"Label14"_s, kLeft, top, kWidth, 255, u"8. Укажіть ряди слів, де частки виконують однакову функцію: "_s);
    top += 360;
    checkBoxes(f, {8, 7, kLeft, 5760, kLabelLeft,
                   statements({{u"Аніскільки, не хочу, невже підеш, будь-що. "_s, false},
                               {u"Неволя, не зрозумів, ненавидіти, не доженеш, закинь-но."_s, false},
                               {u"Абихто, дещо, ніхто, неправда."_s, true},
                               {u" Хай принесе, нехай напишуть, сказав би, зробила б. "_s, true},
                               {u"Зробив-таки, ходи-но, давай-бо, скількись-то. "_s, true},
                               {u"Сказав би, сказала ж, сказав-таки, не сказали."_s, false}})});

    // Item 9: shades of meaning matched with sentences.
    top = shadesItem(f, kLeft, top,
                     {u"Label10"_s,
                      {u"1.    Заперечення."_s, u"2.    Обмежувально-видільного."_s, u"3.    Питального."_s,
                       u"4.    Стверджувального."_s},
                      {u"Label11"_s, u"Label12"_s, u"Label13"_s, u"Label15"_s},
                      {u"А.   Так, я буду крізь сльози сміятись..."_s, u"Б.    Поглянь лише куди тебе завів твій шлях."_s,
                       u"В.    Всю ніч гроза не вщухала, а блискавка очі палила."_s,
                       u"Г.    Чи доводилося вам коли подорожувати Дніпром теплої літньої ночі?"_s},
                      {u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s},
                      {},
                      285,
                      {u"Label20"_s, u"Label28"_s, u"Label23"_s, u"Label24"_s},
                      {u"Label27"_s, u"Label21"_s, u"Label26"_s, u"Label22"_s},
                      {{3}, {2}, {4}, {1}},
                      u"Command5"_s});

    // Item 10: the crossword.
    taskLabel(f, u"Label29"_s, kLeft, top + 120, kWidth, 495,
              u"10. Підберіть синоніми з префіксом не до поданих іменників і запишіть їх у клітинки"_s);
    taskLabel(f, u"Label33"_s, kLeft, top + 675, 3975, 255, u"Кожне слово пишемо з малої літери."_s, kBlue)
        .back(0x00FFFFFF)
        .desc()
        .transparent = false;
    f.image(u"Image5"_s, kLeft, top + 1050, 9405, 2325).picture(u"chastka_synonimy"_s).stretch();
    const Word words[] = {{u"нещастя"_s, 4, u"1"_s},   {u"ненависть"_s, 5, u"2"_s},      {u"непевність"_s, 5, u"3"_s},
                          {u"непорядок"_s, 3, u"4"_s}, {u"нескінченність"_s, 5, u"5"_s}, {u"невільник"_s, 3, u"6"_s},
                          {u"немовля"_s, 2, u"7"_s},   {u"неписьменність"_s, 3, u"8"_s}};
    const QStringList fixedNames = {u"Label30"_s, u"Label31"_s, u"Label32"_s, u"Label87"_s,
                                    u"Label88"_s, u"Label89"_s, u"Label90"_s, u"Label91"_s};
    const QStringList numberNames = {u"Label25"_s, u"Label34"_s, u"Label35"_s, u"Label36"_s,
                                     u"Label37"_s, u"Label38"_s, u"Label39"_s, u"Label40"_s};
    const Font letter{boldFont().name, 12, Bold};
    std::vector<Answer> letters;
    int box = 17;
    for (int r = 0; r < 8; ++r) {
        const Word& w = words[r];
        const int rowTop = kFirstRow + kCell * r;
        const int first = kColumn - kCell * w.fixed;
        const int end = first + kCell * int(w.word.size());
        f.line(QString(), first, rowTop, end, rowTop);
        f.line(QString(), first, rowTop + kCell, end, rowTop + kCell);
        for (int c = 0; c <= w.word.size(); ++c)
            f.line(QString(), first + kCell * c, rowTop, first + kCell * c, rowTop + kCell);
        taskLabel(f, numberNames[r], first - 480, rowTop + 180, 375, 255, w.number, kBlue);
        for (int c = 0; c < w.word.size(); ++c) {
            const int left = first + kCell * c + 120;
            if (c == w.fixed) {
                f.label(fixedNames[r], left, rowTop + 120, 375, 375)
                    .caption(w.word.mid(c, 1))
                    .back(kLightYellow)
                    .fore(kRed)
                    .font(letter.name, letter.points, letter.style)
                    .centred()
                    .border();
                continue;
            }
            const QString id = u"Text%1"_s.arg(box++);
            f.textBox(id, left, rowTop + 120, 375, 375).font(letter.name, letter.points, letter.style);
            letters.push_back({id, w.word.mid(c, 1)});
        }
    }
    f.button(u"Command4"_s, kLeft, kFirstRow + kCell * 8 + 240, 1575, 375).caption(u"Перевірити"_s).back(kRed);
    wire(d, FillIn{u"Command4"_s, letters, {}, {}});
    return d;
}

} // namespace pages::topics::chastka
