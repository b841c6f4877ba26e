// Practice sheet 1: nouns, adjectives and pronouns. Six free option sets, then four fill-in
// items: capital or small initials, "не" with nouns, the vocative of two-noun addresses (with an
// answer reveal) and "н" or "нн" in adjectives.
#include "pages/topics/chastunu_mowu/chastunu_mowu.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastunu_mowu {

namespace {

constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr std::uint32_t kCyan = 0x00FFFF80;

// Item 7: a word box holding the phrase with blanks for its doubtful initials, and a letter box
// laid over each run of blanks.
struct LetterBox {
    QString name;
    int left, width;
    std::uint32_t back;
    QString key;
};
struct WordBox {
    QString name;
    int left, width;
    QString text;
    std::vector<LetterBox> letters;
    int height = 285;
};

} // namespace

PageDesc wariant1()
{
    PageDesc d(u"Wariant1_Testu_chastunu_mowu"_s, u"Електронний посібник. Зорелинка"_s, 10935, 7530);
    auto f = sheet(d, {u"Варіант 1. Частини мови"_s, {3720, 480, 3015, 375}, {0, 360, 11695, 32615},
                       {10680, 0, 255, 6855}, 24767, {0, 6840, 10935, 735}, 2280, 4320, 6000, 120, 8760, 480});
    const auto task = [&](int left, int top, const QString& caption, int width = 8160, int height = 255) {
        taskLabel(f, QString(), left, top, width, height, caption);
    };

    // Items 1 to 6: free option sets.
    task(360, 1080, u"1. Усі іменники спільного роду - в рядку:"_s);
    optionSet(f, {1, u"Option3"_s, 600, {1440, 1800, 2160, 2520},
                  {u"сирота, нероба, непосида, плакса"_s, u"сирота, книжка, нероба, стіл"_s,
                   u"мати, батько, бабуся, дідусь"_s, u"плакса, лікар, колега, дерево"_s}, 0, 6120},
              Choice::Free);
    task(360, 2880, u"2. Усі якісні  прикметники  у рядку:"_s);
    optionSet(f, {2, u"Option2"_s, 480, {3240, 3600, 3960, 4320},
                  {u"білий, веселий, високий, добрий"_s, u"дерев'яний, білий, батьків, весняний"_s,
                   u"мамин, сестрин, лисячий, вовчий"_s, u"залізний, шкільний, вечірній, високий"_s}, 0, 6120},
              Choice::Free);
    task(360, 4680, u"3. Усі займенники пишуться окремо у рядку:"_s);
    optionSet(f, {3, u"Option1"_s, 480, {5040, 5400, 5760, 6120},
                  {u"ні/хто, аби/який, ні/в/кого, будь/що"_s, u"ні/з/ким, ні/на/що, будь/з/ким, аби/з/чим"_s,
                   u"де/хто, казна/що, хтозна/який, що/небудь"_s, u"ні/чий, ні/до/кого, будь/чий, де/що"_s}, 1, 6120},
              Choice::Free);
    task(360, 6600, u"4. Усі іменники-власні назви потрібно писати в лапках у рядку:"_s);
    optionSet(f, {4, u"Option4"_s, 480, {6960, 7320, 7680, 8040},
                  {u"річка Дніпро, місто Львів, гора Говерла"_s,
                   u"вірш Осінній сад, балет Зимова казка, журнал Джерельце"_s,
                   u"собака Бровко, кіт Мурчик, кінь Вихор"_s, u"озеро Світязь, село Ясенове, острів Хортиця"_s},
                  1, 6120},
              Choice::Free);
    task(360, 8400, u"5. Усі іменники мають форму лише множини  у рядку:"_s);
    optionSet(f, {5, u"Option5"_s, 480, {8760, 9120, 9480, 9840},
                  {u"ножиці, книжки, окуляри, двері"_s, u"ножиці, окуляри, штани, канікули"_s,
                   u"молоко, цукор, золото, молодь"_s, u"ворота, вікна, сани, дрова"_s}, 1, 6120},
              Choice::Free);
    task(360, 10200, u"6. Усі іменники жіночого роду у рядку:"_s);
    optionSet(f, {6, u"Option6"_s, 480, {10560, 10920, 11280, 11640},
                  {u"кава, кафе, таксі, меню, пальто"_s, u"шимпанзе, поні, кенгуру, какаду, леді"_s,
                   u"леді, міс, мадам, тінь, сіль"_s, u"біль, степ, шампунь, тюль, сіль"_s}, 2, 6120,
                  {10440, 10800, 11160, 11520}},
              Choice::Free);

    // Item 7: capital or small initials, with a colour legend.
    task(480, 12120, u"7. Поставте велику чи малу літеру в словах. "_s, 5160);
    colourLegend(f, {u"Text1"_s, QString(), u"Text2"_s, QString(), 5760, 12120, 12480, 6360});
    const auto phrase = [&](int left, int top, const QString& caption, int width) { task(left, top, caption, width); };
    phrase(600, 13200, u"(К, к)иївська (О, о)бласть"_s, 2760);
    phrase(600, 13680, u"вулиця (Л, л)ісова"_s, 2040);
    phrase(5280, 13680, u"(Л, л)ісова квітка"_s, 2400);
    phrase(480, 14160, u"(О, о)рганізація (О, о)б'єднаних (Н, н)ацій"_s, 4560);
    phrase(480, 14640, u"(С, с)узір'я (Ч, ч)умацький (Ш, ш)лях"_s, 4080);
    phrase(480, 15120, u"(В, в)еликдень"_s, 1800);
    phrase(480, 15600, u"(Х, х)мельниччина"_s, 2400);
    phrase(480, 16080, u"(А, а)нтичні  (Б, б)оги"_s, 2520);
    phrase(480, 16560, u"(О, о)стрів (Н, н)ова (З, з)емля"_s, 3360);
    const struct {
        int top;
        std::vector<WordBox> words;
    } rows[] = {
        {13200, {{u"Text3"_s, 3480, 3015, u"           иївська"_s, {{u"Text4"_s, 3480, 495, kLightCyan, u"К"_s}}},
                 {u"Text5"_s, 5040, 1455, u"           бласть"_s, {{u"Text6"_s, 5040, 495, kLightCyan, u"о"_s}}}}},
        {13680, {{u"Text9"_s, 2760, 2415, u"вулиця                      ісова"_s,
                  {{u"Text10"_s, 3840, 495, kLightCyan, u"Л"_s}}},
                 {u"Text11"_s, 7800, 1935, u"        ісова квітка"_s, {{u"Text12"_s, 7800, 375, kLightCyan, u"л"_s}}}}},
        {14160, {{u"Text13"_s, 5160, 4575, u"        рганізація                       б'єднаних                       ацій"_s,
                  {{u"Text14"_s, 5160, 375, kCyan, u"О"_s}, {u"Text15"_s, 6960, 375, kCyan, u"О"_s},
                   {u"Text16"_s, 8760, 375, kCyan, u"Н"_s}}}}},
        {14640, {{u"Text17"_s, 4680, 3975, u"        узір'я                    умацький                     лях"_s,
                  {{u"Text18"_s, 4680, 375, kCyan, u"с"_s}, {u"Text19"_s, 6000, 375, kCyan, u"Ч"_s},
                   {u"Text20"_s, 7680, 375, kCyan, u"Ш"_s}}, 315}}},
        {15120, {{u"Text7"_s, 2400, 1695, u"           еликдень"_s, {{u"Text8"_s, 2400, 495, kLightCyan, u"В"_s}}}}},
        {15600, {{u"Text21"_s, 3000, 2055, u"        мельниччина"_s, {{u"Text22"_s, 3000, 375, kCyan, u"Х"_s}}}}},
        {16080, {{u"Text23"_s, 3120, 2655, u"        нтичні                          оги"_s,
                  {{u"Text24"_s, 3120, 375, kCyan, u"а"_s}, {u"Text25"_s, 4800, 375, kCyan, u"б"_s}}}}},
        {16560, {{u"Text26"_s, 3960, 3615, u"        стрів                  ова                       емля"_s,
                  {{u"Text27"_s, 3960, 375, kCyan, u"о"_s}, {u"Text28"_s, 5160, 375, kCyan, u"Н"_s},
                   {u"Text29"_s, 6480, 375, kCyan, u"З"_s}}}}},
    };
    // Word boxes first, so that every letter box lies in front of them.
    for (const auto& row : rows)
        for (const WordBox& w : row.words)
            f.textBox(w.name, w.left, row.top, w.width, w.height).text(w.text);
    std::vector<Answer> letters;
    for (const auto& row : rows)
        for (const WordBox& w : row.words)
            for (const LetterBox& l : w.letters) {
                answerBox(f, l.name, l.left, row.top, l.width).back(l.back);
                letters.push_back({l.name, l.key});
            }
    // The check visits the letter boxes in the order of their numbers.
    std::sort(letters.begin(), letters.end(),
              [](const Answer& a, const Answer& b) { return a.box.mid(4).toInt() < b.box.mid(4).toInt(); });
    checkButton(f, u"Command4"_s, 3960, 17160, 1575);
    wire(d, FillIn{u"Command4"_s, letters, {}, {}});

    // Item 8: "не" with nouns.
    task(480, 17760, u"8. Напишіть правильно не з іменниками."_s);
    const std::vector<Answer> ne = promptedAnswers(f, {
        {u"не/воля"_s, 600, 18360, u"Text30"_s, 1800, 18360, 1215, u"неволя"_s},
        {u"не/щастя, а біда"_s, 4320, 18360, u"Text31"_s, 6600, 18360, 2175, u"не щастя, а біда"_s},
        {u"він мені не/друг"_s, 600, 18960, u"Text32"_s, 2640, 18960, 2175, u"він мені не друг"_s},
        {u"не/порядок"_s, 5160, 18960, u"Text33"_s, 6720, 18960, 1695, u"непорядок"_s},
        {u"це не/сестра, а подруга"_s, 600, 19440, u"Text34"_s, 3600, 19440, 2895, u"це не сестра, а подруга"_s},
        {u"не/довіра"_s, 6720, 19440, u"Text35"_s, 8040, 19440, 1575, u"недовіра"_s},
        {u"я вік не/ангелом прожив"_s, 600, 19920, u"Text36"_s, 3720, 19920, 3615, u"я вік не ангелом прожив"_s},
    });
    checkButton(f, u"Command5"_s, 4320, 20880, 1575);
    wire(d, FillIn{u"Command5"_s, ne, {}, {}});

    // Item 9: the vocative of addresses of two nouns, with an answer reveal.
    task(480, 21600, u"9. Поставте в кличному відмінку звертання, що складаються з двох іменників."_s, 9600);
    const struct {
        QString address, key;
    } vocatives[] = {
        {u"пан Ярослав"_s, u"пане Ярославе"_s},
        {u"добродійка Пащенко"_s, u"добродійко Пащенко"_s},
        {u"панна Юлія"_s, u"панно Юліє"_s},
        {u"Валентина Олексіївна"_s, u"Валентино Олексіївно"_s},
        {u"пан господар"_s, u"пане господарю"_s},
        {u"пані господиня"_s, u"пані господине"_s},
        {u"колега Чорних"_s, u"колего Чорних"_s},
        {u"голубка Маруся"_s, u"голубко Марусю"_s},
        {u"товаришка Ольга"_s, u"товаришко Ольго"_s},
        {u"колега Петро"_s, u"колего Петре"_s},
        {u"Іван Степанович"_s, u"Іване Степановичу"_s},
        {u"Сергій Васильович"_s, u"Сергію Васильовичу"_s},
    };
    std::vector<Prompt> addresses;
    QStringList keys;
    for (int i = 0; i < 12; ++i) {
        const int top = 21960 + 360 * i;
        addresses.push_back({vocatives[i].address, i == 11 ? 480 : 600, top + 30, u"Text%1"_s.arg(37 + i), 3960, top,
                             2655, vocatives[i].key});
        keys << vocatives[i].key;
    }
    const std::vector<Answer> item9 = promptedAnswers(f, addresses);
    d.at(u"Text48"_s).font(u"MS Sans Serif"_s, 8.25, Bold);
    checkButton(f, u"Command6"_s, 3000, 26520, 1455, u"Перевірити "_s);
    revealButton(f, u"Command7"_s, 5040, 26520, 1335, u"Відповідь"_s);
    answersLabel(f, u"Label41"_s, 7320, 22080, 2775, 3015, keys.join(u'\n'), kBlue);
    wire(d, FillIn{u"Command6"_s, item9, u"Command7"_s, u"Label41"_s});

    // Item 10: "н" or "нн".
    task(600, 28080, u"10. Поставити н або нн у словах."_s);
    std::vector<Answer> gaps = promptedAnswers(f, {
        {u"Невпи            ий, "_s, 720, 28440, u"Text49"_s, 1440, 28440, 615, u"нн"_s, 0, 1680},
        {u"зліс          ий, "_s, 2760, 28440, u"Text50"_s, 3240, 28440, 495, u"н"_s, 0, 1680},
        {u"бездо          ий, "_s, 4440, 28440, u"Text51"_s, 5160, 28440, 495, u"нн"_s, 0, 1680},
        {u"безці           ий, "_s, 6240, 28440, u"Text52"_s, 6960, 28440, 495, u"нн"_s, 0, 1680},
        {u"орли          ий, "_s, 8040, 28440, u"Text53"_s, 8640, 28440, 495, u"н"_s, 0, 1680},
        {u"со           ий, "_s, 720, 28920, u"Text54"_s, 1080, 28920, 495, u"нн"_s, 0, 1440},
        {u"качи          ий, "_s, 2280, 28920, u"Text55"_s, 2880, 28920, 495, u"н"_s, 0, 1680},
        {u"скля           ий, "_s, 4080, 28920, u"Text56"_s, 4680, 28920, 495, u"н"_s, 0, 1560},
        {u"пісе           ий."_s, 5760, 28920, u"Text57"_s, 6240, 28920, 495, u"нн"_s, 0, 1680},
    });
    checkButton(f, u"Command8"_s, 4320, 29880, 1455);
    wire(d, FillIn{u"Command8"_s, gaps, {}, {}});
    return d;
}

} // namespace pages::topics::chastunu_mowu
