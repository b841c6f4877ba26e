// Particle practice sheet "Варіант 3": six option sets with lock-out on how particles are written,
// the rules for "не" and "ні" matched under an edit lock, synonyms with "не-" and ten particles to
// write.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

namespace {

const int kLeft = 480;
const int kLabelLeft = 7560;
const int kWidth = 9495;

} // namespace

PageDesc wariant4Chastka()
{
    PageDesc d(u"Wariant4_chastka"_s, u"Електронний посібник. Зорелинка "_s, 10695, 7620);
    d.background(kSheetBack);
    SheetFrame s;
    s.frame = {0, 120, 10455, 34655};
    s.scroll = {10440, 0, 255, 7095};
    s.scrollMax = 26767;
    s.stripWidth = 10455;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(1)"_s};
    s.secondBannerLeft = 4440;
    s.bar = {0, 7080, 10695, 615};
    s.barBanner = u"Image2(2)"_s;
    s.barPicture = {0, 0, 11415, 615};
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися  "_s, 1800, 1575, u"Testu_chastka"_s},
                 {u"Command2"_s, u"Частка "_s, 4320, 1575, u"Chastka"_s},
                 {u"Command1"_s, u"Зміст "_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Варіант 3. Частка"_s;
    s.headingAt = {3960, 360, 2535, 315};
    s.headingName = u"Label1"_s;
    auto f = testSheet(d, s);
    d.at(u"Label1"_s).font(boldFont().name, 12, Bold);

    // Items 1 to 6: option sets with lock-out, 480 apart; item 3 shows Index 3 above Index 2.
    const auto item = [&](int n, const QString& label, int top, const QString& task, int key, QStringList captions,
                          std::vector<int> indexes = {}) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, std::move(captions), key, kLabelLeft};
        it.indexes = std::move(indexes);
        it.labelsByIndex = true;
        return optionTask(f, {label, top, kWidth, 255, task}, it, Choice::LockOut, 0, 225) + 240;
    };
    int top = item(1, u"Label2"_s, 840, u"1. У якому рядку всі частки пишуться через дефіс? "_s, 0,
                   {u"Як/от, так/то, хтозна/коли, такі/то, сядь/бо."_s,
                    u"Взяв/таки, таки/взяв, зроби/ж, якби/то, чий/небудь. "_s,
                    u"Аби/куди, немовби/то, ні/хто, скинь/но, де/коли."_s,
                    u"Зроби/но, давай/же, таки/купив, ато/ж, аби/куди."_s});
    top = item(2, u"Label3"_s, top, u"2. Вкажіть, у якому рядку допущено помилку в правописі частки ні."_s, 2,
               {u"Ніхто, нівроку, нізвідки, ні з ким, ні сліз."_s, u"Ні один, ніякий, ніщо, нісенітниця, ніколи."_s,
                u"Нікого, нівкого, ніяк,  ні шелесту, ні до чого. "_s,
                u"Ні для кого, ніяковість, ні з чим, анітелень, ні те ні се."_s});
    // The row with "ну/й" and "зроби/ж" is not all hyphens: the key is the row of Index 3.
    top = item(3, u"Label4"_s, top, u"3. У якому рядку всі частки пишуться через дефіс?"_s, 3,
               {u"Як/би, казна/де, аби/хто, немовби/то, коли/сь."_s, u"Поки/що, скинь/но, де/коли, будь/як, ні/хто."_s,
                u"Як/от, так/то, хтозна/коли, сядь/бо. "_s, u"Взяв/таки, ну/й, зроби/ж, якби/то, отакий/то. "_s},
               {0, 1, 3, 2});
    top = item(4, u"Label5"_s, top, u"4. Виберіть рядок, у якому всі частки пишуться окремо."_s, 3,
               {u"Прийшов/би, мов/би, не/гарно, аби/то, ато/ж."_s, u"Ні/хто, аби/хто, де/який, чи/мало, чи/не. "_s,
                u"Не/шкода, май/же, хоча/б, не/мов/би,  хоч/би."_s,
                u"Мало/не, що/за, прийшов/же, що/то/за, не/говорити."_s});
    top = item(5, u"Label6"_s, top, u"5. Виберіть рядок, у якому всі частки пишуться окремо."_s, 0,
               {u"Не/треба, не/той, не/читаючи, не/виправлена учнем помилка."_s,
                u"Не/міг, не/має, не/зчутися, не/щастя, не/один."_s,
                u"Не/веселий, не/мовля, не/мов, не/мовчати, не/можна."_s,
                u"Ледве/не, не/хай, трохи/не, не/доспати, не/наче."_s});
    top = item(6, u"Label8"_s, top, u"6. Виберіть рядок, у якому всі частки пишуться через дефіс."_s, 0,
               {u"Такі/то, як/от, скиньте/но, розповідай/бо, взяв/таки."_s,
                u"Таки/зробили, ну/й, вдарили/ж/таки, якось/то, коли/небудь."_s,
                u"Невже/сказав, саме/це, навряд/чи/справились, колись/то, та/й."_s,
                u"Так/от, майже/вчасно, говорив/же, аби/хто, будь/хто."_s});

    // Item 7: the rules for "не" and "ні" matched with their conditions, one entry a row.
    taskLabel(f, u"Label9"_s, kLeft, top, kWidth, 255, u"7. Установіть відповідність. "_s);
    f.image(u"Image3"_s, kLeft, top + 360, 9360, 4830).picture(u"chastka_ne_ni"_s).stretch();
    top += 360 + 4830 + 240;
    GridTable rules{kLeft, top};
    rules.across = 735;
    rules.down = 615;
    rules.rowHeads = {u"А"_s, u"Б"_s, u"В"_s};
    rules.colHeads = {u"1"_s, u"2"_s, u"3"_s};
    rules.rowHeadNames = {u"Label11"_s, u"Label18"_s, u"Label17"_s};
    rules.colHeadNames = {u"Label16"_s, u"Label15"_s, u"Label13"_s};
    rules.boxWidth = rules.headWidth = 495;
    rules.boxHeight = 375;
    rules.keys = {{2}, {3}, {1}};
    rules.check = PlusCheck::InstantNoRepaint;
    rules.lock = PlusLock::EditLock;
    plusGrid(f, rules);
    top += 4 * 615 + 360;

    // Item 8: synonyms with the prefix "не-", a capital first letter accepted.
    taskLabel(f, u"Label7"_s, kLeft, top, kWidth, 255, u"8. Підберіть до поданих прикметників синонімічні з префіксом  не-."_s);
    top += 420;
    const struct {
        QString prompt, key;
    } synonyms[] = {{u"боязкий - "_s, u"несміливий"_s}, {u"короткий - "_s, u"недовгий"_s},
                    {u"повільний -"_s, u"неповороткий"_s}, {u"рідкий - "_s, u"негустий"_s},
                    {u"мовчазний - "_s, u"неговіркий"_s}, {u"сумний - "_s, u"невеселий"_s}};
    std::vector<Prompt> rows;
    for (int k = 0; k < 6; ++k)
        rows.push_back({synonyms[k].prompt, kLeft, top + 480 * k, u"Text%1"_s.arg(10 + k), 2400, top + 480 * k - 15,
                        2895, synonyms[k].key, 0, 1800, u"Label%1"_s.arg(19 + k)});
    std::vector<Answer> words = promptedAnswers(f, rows);
    for (Answer& a : words)
        a.compare = eitherCase;
    checkButton(f, u"Command4"_s, 5640, top + 480 * 5 - 60, 1575);
    wire(d, FillIn{u"Command4"_s, inOrder(words, {5, 0, 1, 2, 3, 4}), {}, {}});
    top += 480 * 6 + 240;

    // Item 9: ten particles to write joined, with a hyphen or apart.
    taskLabel(f, u"Label25"_s, kLeft, top, kWidth, 255, u"9. Напишіть правильно частки."_s);
    top += 420;
    const std::vector<Answer> written =
        promptColumns(f, {kLeft, 5160, top, 1800, 2415, 16},
                      {{u"Label26"_s, u"аби/який "_s, u"абиякий"_s},     {u"Label27"_s, u"чим/далі"_s, u"чимдалі"_s},
                       {u"Label28"_s, u"не/мов/би"_s, u"немовби"_s},     {u"Label29"_s, u"хто/зна/де"_s, u"хтозна-де"_s},
                       {u"Label30"_s, u"скажи/бо"_s, u"скажи-бо"_s},     {u"Label31"_s, u"будь/на/якому"_s, u"будь на якому"_s},
                       {u"Label32"_s, u"все/таки"_s, u"все-таки"_s},     {u"Label33"_s, u" все/ж/таки"_s, u"все ж таки"_s},
                       {u"Label34"_s, u"казна/який"_s, u"казна-який"_s}, {u"Label35"_s, u"не/мов/би/то"_s, u"немовбито"_s}});
    checkButton(f, u"Command5"_s, kLeft, top + 5 * 480 + 120, 1575);
    wire(d, FillIn{u"Command5"_s, inOrder(written, {9, 8, 7, 6, 5, 4, 3, 0, 1, 2}), {}, {}});
    return d;
}

} // namespace pages::topics::chastka
