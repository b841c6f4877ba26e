// Particle practice sheet "Варіант 2": six option sets with lock-out on writing and using particles,
// two items of statements to tick, the shades of meaning matched under row lock-out, and a poem
// whose particles the pupil counts, judged on every edit.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

namespace {

const int kLeft = 480;
const int kLabelLeft = 6480;
const int kWidth = 9375;

} // namespace

PageDesc wariant2Chastka()
{
    PageDesc d(u"Wariant2_chastka"_s, u"Електронний посібник. Зорелинка"_s, 10500, 7215);
    d.background(0x00FFFFFF);
    SheetFrame s;
    s.frame = {0, 0, 10215, 38855};
    s.scroll = {10200, 0, 375, 6495};
    s.scrollMax = 31767;
    s.bar = {0, 6480, 10575, 735};
    s.barBanner = u"Image2(2)"_s;
    s.barPicture = {0, 0, 11415, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися  "_s, 1800, 1575, u"Testu_chastka"_s},
                 {u"Command2"_s, u"Частка "_s, 4320, 1575, u"Chastka"_s},
                 {u"Command1"_s, u"Зміст "_s, 6840, 1575, u"Smict"_s}};
    s.heading = u"Варіант 2. Частка "_s;
    s.headingAt = {3840, 240, 2535, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);
    f.image(u"Image2(0)"_s, 8280, 480, 1875, 3495).picture(u"owl_books_205x401"_s).stretch();

    // Items 1 to 6: option sets with lock-out, their rows a fixed pitch apart; a caption that ends
    // its two lines with a line break is as high as its three lines, so that both show. Item 2
    // shows Index 3 above Index 2.
    const auto item = [&](int n, const QString& label, int top, int width, const QString& task, int key, int pitch,
                          QStringList captions, std::vector<int> indexes = {}) {
        taskLabel(f, label, kLeft, top, width, 255, task);
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, captions, key, kLabelLeft};
        it.indexes = std::move(indexes);
        it.labelsByIndex = true;
        top += 360;
        for (const QString& c : captions) {
            const bool twoLines = c.contains(u'\n');
            it.tops.push_back(top);
            it.heights.push_back(twoLines ? 615 : 255);
            top += twoLines ? 615 + 105 : pitch;
        }
        optionSet(f, it, Choice::LockOut);
        return top + 120;
    };
    int top = item(1, u"Label2"_s, 720, 7575, u"1. Укажіть рядок, у якому всі частки пишуть окремо:"_s, 2, 360,
                   {u"написав/би, немов/би, як/небудь, надумав/таки;"_s, u"все/ж/таки, стань/бо, аби/куди, все/таки;"_s,
                    u"таки/прийшли, ну/й, навряд/чи, скажи/ж;"_s, u"поки/що, колись/то, як/от, дай/но."_s});
    top = item(2, u"Label3"_s, top, 7575, u"2. Укажіть рядок, у якому всі частки пишуть через дефіс:"_s, 1, 360,
               {u"де/хто, іди/но, хтозна/чий."_s, u"скажи/бо, як/от, сказав/таки."_s,
                u"поки/що, скинь/но, де/коли, ні/хто."_s, u"таки/заспівав, взяв/таки, зроби/ж, де/коли;"_s},
               {0, 1, 3, 2});
    top = item(3, u"Label4"_s, top, kWidth, u"3. Укажіть речення, у якому частка ні виступає членом речення:"_s, 1, 480,
               {u"На чужині не ті люди, тяжко з ними жити: ні з ким буде попла-\r\nкати, ні поговорити;\r\n"_s,
                u"Оте її \"ні\" боляче різонуло по серці;"_s, u"Ніхто ніде не гомонів;"_s,
                u"Ні, я цього не зроблю."_s});
    top = item(4, u"Label7"_s, top, kWidth, u"4. Укажіть рядок, у якому не є префіксом в усіх словах:"_s, 2, 480,
               {u"не/вдаха, не/навидіти, не/мовля, не/хтуючи;"_s, u"не/читаючи, не/той, не/абияк, не/хотя;"_s,
                u"не/воля, не/втямки, не/зручно, не/підготовлений;"_s,
                u"не/далека, а близька; не/порядок, а безлад; не/вільний, а поне-\r\nволений; не/турбувати, а "
                u"дати спокій.\r\n"_s});
    top = item(5, u"Label6"_s, top, kWidth, u"5. Укажіть рядок, у якому всі слова з часткою не пишуть окремо:"_s, 2,
               480,
               {u"не/міг, не/має, не/зчутися, не/щастя;"_s, u"не/веселий, не/мов, не/мовчати, не/можна;"_s,
                u"не/треба, не/той, не/читаючи, трохи/не;"_s, u"не/дбалий, не/абияк, не/гайно, не/вірячи."_s});
    top = item(6, u"Label5"_s, top, kWidth,
               u"6. Укажіть рядок, у якому допущено помилку в правописі слів із часткою не:"_s, 2, 480,
               {u"незрадливий, незабудка, не треба, нехай;"_s, u"недошити, нероба, незмінний, не бачачи;"_s,
                u"неволити, невдаха, нелегко, недбати;"_s,
                u"необгрунтована відповідь, завдання не виконане, непокоїтися\r\n(турбуватися), не його.\r\n"_s});

    // Items 7 and 8: statements to tick, three right in each.
    taskLabel(f, u"Label8"_s, kLeft, top, kWidth, 255, u"Завдання з кількома правильними відповідями"_s);
    taskLabel(f, u"Label9"_s, kLeft, top + 360, kWidth, 255, u"7. Укажіть речення, де вжито частку:"_s);
    top += 720;
    const auto statements = [&](std::initializer_list<std::pair<QString, bool>> list) {
        std::vector<Statement> out;
        for (const auto& [caption, right] : list) {
            const int height = caption.size() > 58 ? 495 : 255;
            out.push_back({caption, top, right, height});
            top += height + 105;
        }
        return out;
    };
    checkBoxes(f, {7, 1, kLeft, 5880, kLabelLeft,
                   statements({{u"Як тільки з'явиться можливість,  я з вами  зустрінусь."_s, false},
                               {u"Ми погодилися тільки на такий варіант."_s, true},
                               {u"Лектор викладала матеріал легко, просто."_s, false},
                               {u"Ніхто просто і подумати не міг, що таке можливе."_s, true},
                               {u"Хіба є хто на світі крилатіший за людину?"_s, true},
                               {u"Цю лінію треба провести надзвичайно рівно."_s, false}})});
    taskLabel(f, u"Label11"_s, kLeft, top + 120, kWidth, 255, u"8. Укажіть речення, де частки слід писати однаково:"_s);
    top += 480;
    checkBoxes(f, {8, 7, kLeft, 5880, kLabelLeft,
                   statements({{u"Написав (би), новина (ж), а все (ж) таки, ось (так), (ген) далеко."_s, true},
                               {u"Надумав (таки), авже (ж), тільки (що), все (таки), стань (бо). "_s, false},
                               {u"Як (небудь), (казна) що, роздивився (таки), отак (от), (екс) чемпіон. "_s, true},
                               {u"Прикрийте (ж), слухай (но), слухай (же) бо, (ні) скільки, отак (то). "_s, false},
                               {u"(Ген) туди, ні (з) ким, колись (то), (що) найменше, (он) куди. "_s, false},
                               {u"(Що) разу, (аби) куди, немовби (то), (чи)мало, (ані) чичирк."_s, true}})});

    // Item 9: shades of meaning matched with sentences.
    top = shadesItem(f, kLeft, top + 120,
                     {u"Label10"_s,
                      {u"1.   емоційно-експресивного."_s, u"2.    обмежувально-видільного."_s, u"3.    питального."_s,
                       u"4.    підсилювального."_s},
                      {u"Label12"_s, u"Label13"_s, u"Label14"_s, u"Label15"_s},
                      {u"А.    Лише перед світанком противника вдалось-таки зломити."_s,
                       u"Б.   Як же тут гарно, як же тут тихо, в таку годину забудеш лихо."_s,
                       u"В.   Голос криниці - чого ж  ти замовк."_s, u"Г.    Хіба не чуєте, про що вітри шепочуть?"_s},
                      {u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s},
                      u"Label20"_s,
                      375,
                      {u"Label21"_s, u"Label29"_s, u"Label28"_s, u"Label27"_s},
                      {u"Label24"_s, u"Label25"_s, u"Label23"_s, u"Label22"_s},
                      {{2}, {1}, {4}, {3}},
                      u"Command4"_s});

    // Item 10: a poem whose particles are counted; a right count shows a saying.
    top += 240;
    taskLabel(f, u"Label30"_s, kLeft, top, kWidth, 495,
              u"10. Прочитайте текст. Скільки часток вжито у ньому? Якщо ви правильно запишете кількість, то "
              u"прочитаєте мудрий вислів."_s);
    f.image(u"Image4"_s, kLeft, top + 600, 9645, 7830).picture(u"chastka_skarb"_s);
    top += 600 + 7830 + 120;
    f.textBox(u"Text17"_s, kLeft, top, 735, 495).font(boldFont().name, 12, Bold);
    rewardLabel(f, u"p101"_s, 2280, top + 120, 6255, 255, u"Чесне ім'я - найдорожчий скарб."_s, kBlue);
    verdictLabel(f, u"n101"_s, 2280, top + 120, Verdict::Wrong);
    wire(d, CountCheck{CountTrigger::EveryEdit, {}, {{u"Text17"_s, u"13"_s, u"p101"_s, u"n101"_s}}});
    return d;
}

} // namespace pages::topics::chastka
