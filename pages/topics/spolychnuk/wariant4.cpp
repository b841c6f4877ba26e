// Conjunction practice sheet "Варіант 3": six option sets with lock-out, two matching grids under a
// marked-only check each, and six pairs of word groups to pick the conjunction's from, the first
// worked for the pupil.
#include "exercise/exercise.h"
#include "exercise/sheet.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

namespace {

const int kLeft = 480;
const int kLabelLeft = 7440;
const int kWidth = 9615;

} // namespace

PageDesc wariant4Spolychnuk()
{
    PageDesc d(u"Wariant4_spolychnuk"_s, u"Електронний посібник. Зорелинка"_s, 10815, 7665);
    SheetFrame s;
    s.frame = {0, 240, 10575, 36895};
    s.scroll = {10560, 375, 255, 6675};
    s.scrollMax = 28767;
    s.stripWidth = 10560;
    s.stripBanners = {u"Image2(0)"_s, u"Image2(1)"_s};
    s.bar = {0, 7050, 10815, 615};
    s.barBanner = u"Image2(2)"_s;
    s.buttonTop = 120;
    s.buttons = {{u"Command5"_s, u"Повернутися "_s, 1800, 1575, u"Testu_spolychnuk"_s},
                 {u"Command3"_s, u"Сполучник"_s, 4440, 1575, u"Spolychnuk"_s},
                 {u"Command4"_s, u"Зміст"_s, 7080, 1575, u"Smict"_s}};
    s.heading = u"Варіант 3. Сполучник"_s;
    s.headingAt = {3960, 240, 3015, 255};
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    auto f = testSheet(d, s);

    // Items 1 to 6: option sets with lock-out; a sentence too long for one line takes two.
    const auto item = [&](int n, const QString& label, int top, const QString& task, int key, QStringList captions) {
        OptionItem it{n, u"Option%1"_s.arg(n), kLeft, {}, captions, key, kLabelLeft};
        for (const QString& c : captions)
            it.heights.push_back(c.size() > 64 ? 495 : 255);
        return optionTask(f, {label, top, kWidth, 255, task}, it, Choice::LockOut) + 240;
    };
    int top = item(1, u"Label2"_s, 720, u"1. Вкажіть речення, у якому вжито не сполучник, а однозвучні з ним слова."_s, 0,
                   {u"Що/б сталося, як/би ви не прийшли вчасно?"_s,
                    u"Після уроків усі зібралися, що/б взяти участь у репетиції."_s,
                    u"Що/б досягти високої мети у житті, необхідно наполегливо працювати над собою."_s,
                    u"І рости, і діяти нам треба так, що/б аж гриміло з краю в край. "_s});
    top = item(2, u"Label7"_s, top, u"2. Вкажіть речення, у якому сполучник пишеться окремо."_s, 0,
               {u"Дарма/що їй треба, як от і влітку, чуть світ і на поле бігти. "_s,
                u"Найбільше уникала батька, не/мов боялась його. "_s,
                u"На гору доступитися нелегко, за/те з гори зручніше боронитись. "_s,
                u"І пісня буде славна, як/що знайдеш слова найкращі, найдзвінкіші. "_s});
    top = item(3, u"Label3"_s, top,
               u"3. Вкажіть речення, у якому неправильно розставлено розділові знаки перед сполучниками."_s, 1,
               {u"Вітер досить уже холодний, а сонце червоне та велике сховалось за млин. "_s,
                u"Тут і ножиці і шило, закрутка, пилочка, вилочка і кілька різноманітних ножів."_s,
                u"Просив же він, щоб йому чобітки купили?"_s, u"Але куди тече та вода, та ціла річка? "_s});
    top = item(4, u"Label4"_s, top, u"4. Вкажіть речення, у якому вжито не сполучник, а однозвучні слова."_s, 3,
               {u"Хоч весна і пізня, за/те тепла, без заморозків."_s,
                u"Хоч яблуня родить не щороку, за/те яблука в неї дуже смачні."_s,
                u"Хоч мороз і припікає, за/те комарів немає."_s, u"За/те не турбуйся, все буде зроблено як слід."_s});
    top = item(5, u"Label5"_s, top, u"5. Вкажіть речення, у якому сполучник пишеться разом."_s, 2,
               {u"Як/би ти, сину, йшов в отаку негоду?"_s, u"Як/же будемо сидіти тута?"_s,
                u"Довго співали дівчата, довго гуляли хлопці, не/зважаючи на те, що другого дня треба було рано "
                u"вставати. "_s,
                u"Що/б не сталося, ми не розлучимось."_s});
    top = item(6, u"Label8"_s, top, u"6. Вкажіть речення, у якому неправильно розставлено розділові знаки."_s, 0,
               {u"Це - перша світська книга яку прочитав малий Володько."_s,
                u"Знайшов він у скрині стільки, що й не сподівався."_s,
                u"Володько не раз дякував Богові, що мама назбирала стільки книжок, хоча ті книжки давали йому мало "
                u"користі."_s,
                u"Василь намовляє Володька, і вони удвох лізуть до скрині."_s});

    // Items 7 and 8: classes of conjunctions matched with examples.
    top = kindsItem(f, kLeft, top,
                    {u"Label6"_s, u"7. З'ясуйте, до якого розряду належать сполучники, подані у прикладах."_s,
                     {u"1.   Єднальні."_s, u"2.   Протиставні."_s, u"3.   Розділові."_s, u"4.   Сполучники підрядності."_s},
                     {u"Label9"_s, u"Label10"_s, u"Label11"_s, u"Label12"_s},
                     {u"А.    і, й, та ( і )."_s, u"Б.   або, чи, хоч ... хоч."_s, u"В.   зате, проте, але."_s,
                      u"Г.   якби, щоб, якщо."_s},
                     {u"Label13"_s, u"Label14"_s, u"Label15"_s, u"Label16"_s},
                     u"Label17"_s, u"Правильну відповідь позначте знаком  +."_s, kBlue, 1, {{1}, {3}, {2}, {4}},
                     u"Command1"_s});
    top = kindsItem(f, kLeft, top,
                    {u"Label34"_s, u"8. З'ясуйте, якими за будовою є сполучники, подані у прикладах:"_s,
                     {u"1.   Прості."_s, u"2.   Складні. "_s, u"3.   Складені."_s, u"4.   Слова, які не є сполучниками."_s},
                     {u"Label35"_s, u"Label36"_s, u"Label37"_s, u"Label38"_s},
                     {u"А.   зате, щоб, якби."_s, u"Б.   понад, поміж, від."_s, u"В.    після того як, через те що."_s,
                      u"Г.   та, а, як, і."_s},
                     {u"Label39"_s, u"Label40"_s, u"Label41"_s, u"Label42"_s},
                     u"Label43"_s, u"Правильну відповідь позначте знаком + ."_s, kRed, 17, {{4}, {1}, {3}, {2}},
                     u"Command2"_s});

    // Item 9: the word group with a conjunction out of each pair; the first is worked.
    taskLabel(f, u"Label44"_s, kLeft, top, kWidth, 255, u"9. З кожної пари випишіть слова із сполучниками."_s);
    taskLabel(f, u"Label51"_s, kLeft, top + 360, kWidth, 255, u"Слова писати з малої літери."_s, kBlue);
    top += 720;
    const struct {
        QString label, pair, box, key;
    } pairs[] = {
        {u"Label45"_s, u"1. Трактор або комбайн; боротися за мир."_s, u"Text33"_s, u"трактор або комбайн"_s},
        {u"Label47"_s, u"2.  Боротися за мир; мати й дочка."_s, u"Text34"_s, u"мати й дочка"_s},
        {u"Label48"_s, u"3.   Розповідати про екскурсію;  вранці та ввечері."_s, u"Text35"_s, u"вранці та ввечері"_s},
        {u"Label46"_s, u"4.  Відпочивати у таборі; повільно, але правильно."_s, u"Text36"_s,
         u"повільно, але правильно"_s},
        {u"Label49"_s, u"5. Вийти на прогулянку; маленький, зате спритний."_s, u"Text37"_s, u"маленький, зате спритний"_s},
        {u"Label50"_s, u"6. То дощ, то мокрий сніг;  звітувати про роботу."_s, u"Text38"_s, u"то дощ, то мокрий сніг"_s},
    };
    std::vector<Answer> answers;
    for (const auto& p : pairs) {
        taskLabel(f, p.label, kLeft, top, 5775, 255, p.pair);
        if (p.box == u"Text33"_s)
            workedExample(f, p.box, 6360, top - 15, 3615, p.key).font(boldFont().name, 9.75, Bold);
        else
            answerBox(f, p.box, 6360, top - 15, 3615);
        answers.push_back({p.box, p.key});
        top += 480;
    }
    // The check takes the boxes from the last pair up to the fourth, then the first three.
    checkButton(f, u"Command6"_s, kLeft, top + 120, 1575);
    wire(d, FillIn{u"Command6"_s, inOrder(answers, {5, 4, 3, 0, 1, 2}), {}, {}});
    return d;
}

} // namespace pages::topics::spolychnuk
