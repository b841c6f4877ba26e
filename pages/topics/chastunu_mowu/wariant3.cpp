// Practice sheet 3: spelling and the parts of speech. Six option sets with lock-out, two items of
// verdict check boxes on numerals, a plus-mark grid matching pronouns with their role in the
// sentence, and patronymics to form, with two worked examples and an answer reveal.
#include "pages/topics/chastunu_mowu/chastunu_mowu.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastunu_mowu {

PageDesc wariant3()
{
    PageDesc d(u"Wariant3_Testu_Chastunu_mowu"_s, u"ё"_s, 10695, 7350);
    auto f = sheet(d, {u"Варіант 3"_s, {4680, 480, 1215, 255}, {0, 0, 10455, 38655}, {10440, 0, 255, 6735}, 31767,
                       {0, 6720, 10815, 615}, 1320, 3240, 5040, 120, 8400, 360});
    const auto task = [&](int left, int top, const QString& caption, int width = 7800, int height = 255) {
        return taskLabel(f, QString(), left, top, width, height, caption);
    };

    // Items 1 to 6: option sets with lock-out.
    task(480, 960, u"1. Укажіть рядок, у якому допущено орфографічну помилку:"_s);
    optionSet(f, {1, u"Option1"_s, 480, {1320, 1800, 2280, 2880},
                  {u"Оксана Петрівна, кіт Мурчик, село Вишневе"_s, u"Чорне море, Чумацький Шлях, Новий рік"_s,
                   u"Київська область, Вулиця Шкільна, Карпатські гори"_s,
                   u"ахіллесова п'ята, День Незалежності, Верховна Рада"_s}, 2, 6240, {}, 0, 375},
              Choice::LockOut);
    task(480, 3480, u"2. Укажіть рядок, у якому в усіх словах пишуть префікс пре-:"_s);
    optionSet(f, {2, u"Option2"_s, 480, {3840, 4320, 4800, 5280},
                  {u"пр(е,и)красний, пр(е,и)їхати, пр(е,и)морський, пр(е,и)добрий"_s,
                   u"пр(е,и)гарний, пр(е,и)мудрий, пр(е,и)довгий, пр(е,и)славний"_s,
                   u"пр(е,и)шкільний, пр(е,и)сісти, пр(е,и)шити, пр(е,и)бігти"_s,
                   u"пр(е,и)зирство, пр(е,и)міський, пр(е,и)гожий, пр(е,и)дорожній"_s}, 1, 6360, {}, 0, 375},
              Choice::LockOut);
    task(480, 5760, u"3. Укажіть рядок, у якому допущено помилки при написанні числівників:"_s, 9600);
    optionSet(f, {3, u"Option3"_s, 480, {6240, 6720, 7200, 7680},
                  {u"п'ятсот, шістдесят, дев'яносто, сімсот"_s, u"одинадцять, вісімнадцять, сорок, двісті"_s,
                   u"пятсот, шістьдесят, девяносто, сімнадцять"_s, u"триста, чотириста, дев'ятнадцять, тисяча"_s},
                  2, 6360, {}, 0, 375},
              Choice::LockOut);
    task(480, 8160, u"4. Укажіть рядок, у якому іменники з пів пишуть через дефіс:"_s);
    // The line underlines "пів" where the textbook's font sets it.
    f.line(QString(), 4050, 8400, 4335, 8400);
    optionSet(f, {4, u"Option4"_s, 480, {8640, 9120, 9600, 10080},
                  {u"пів/години, пів/кілограма, пів/відра, пів/метра"_s, u"пів/яблука, пів/ящика, пів/юрти, пів/ями"_s,
                   u"пів/острів, пів/коло, пів/куля, пів/день"_s, u"пів/Європи, пів/Києва, пів/Азії, пів/Львова"_s},
                  3, 6360, {}, 0, 375},
              Choice::LockOut);
    task(480, 10560, u"5. Укажіть рядок, у якому не пишуть окремо:"_s);
    optionSet(f, {5, u"Option5"_s, 480, {11040, 11520, 12000, 12480},
                  {u"не/доля, не/вміха, не/хтувати, не/впинний"_s, u"не/вдача, не/мов, не/забаром, не/дуже"_s,
                   u"не/ходив, не/знаючи, не/я, не/п'ять"_s, u"не/спокій, не/зрозумілий, не/навидіти, не/сміливо"_s},
                  2, 6360, {}, 0, 375},
              Choice::LockOut);
    task(360, 12960,
         u"6. Укажіть рядок, у якому іменники не змінюють закінчень ні за відмінками,\nні за числами:"_s, 9600,
         495);
    optionSet(f, {6, u"Option6"_s, 480, {13560, 14040, 14520, 15000},
                  {u"книжка, стіл, вікно, поле"_s, u"кафе, ножиці, двері, окуляри"_s, u"таксі, кіно, місто, море"_s,
                   u"кафе, таксі, кенгуру, метро"_s}, 3, 6360, {}, 0, 375},
              Choice::LockOut);

    // Items 7 and 8: verdict check boxes on numerals.
    task(1680, 15720, u"Завдання з кількома правильними відповідями"_s, 6000);
    task(360, 16200, u"7. Укажіть ряди, де всі слова - числівники: "_s);
    checkBoxes(f, {7, 1, 480, 5880, 6480,
                   {{u"п'ять, десятеро, сорок, сімдесят"_s, 16680, true},
                    {u"перший, третій, сотий, двадцятий"_s, 17160, true},
                    {u"двоє, троє, обидва, п'ятеро"_s, 17640, true},
                    {u"п'ятірка, трійка, десяток, сотня"_s, 18120, false},
                    {u"двічі, потроху, утрьох, удвоє"_s, 18600, false},
                    {u"подвоїти, потроїти, двійка, сто"_s, 19080, false}}});
    task(360, 19680, u"8. Укажіть ряди, де правильно записані відмінкові форми числівників:"_s, 9600);
    checkBoxes(f, {8, 7, 480, 5880, 6480,
                   {{u"до п'ятиста гривень, із сорокома учнями,\nна сімсотах сторінках"_s, 20040, false, 495},
                    {u"до п'ятисот гривень, із сорока учнями, на семистах сторінках"_s, 20640, true, 375},
                    {u"двохстам учням, трьохстах кроках, чотирьохсотам гостям"_s, 21120, false, 375},
                    {u"двомстам учням, трьомстам гостям, чотирьомстам глядачам"_s, 21600, true, 375},
                    {u"без дев'яносто гривень, до ста років, між сорока деревами"_s, 22080, false, 375},
                    {u"без дев'яноста гривень, до ста років, з тисячею гостей"_s, 22560, true, 375}}});

    // Item 9: matching pronouns with their role in the sentence.
    task(360, 23040, u"9. Установіть відповідність між реченням і синтаксичною роллю займенника:"_s, 9600, 495);
    const struct {
        QString name;
        int top, height;
        QString sentence;
    } sentences[] = {
        {u"Label16"_s, 24000, 360, u"А. Мама подарувала мені книжку."_s},
        {u"Label17"_s, 24360, 480, u"Б. Він довго читав у саду."_s},
        {u"Label18"_s, 24840, 600, u"В. Наш клас поїхав на екскурсію."_s},
        {u"Label19"_s, 25440, 360, u"Г. Навколо нас шуміли сосни."_s},
    };
    for (const auto& s : sentences)
        f.label(s.name, 360, s.top, 3960, s.height).caption(s.sentence).transparent();
    const QStringList roles = {u"1.   Підмет."_s, u"2.   Обставина."_s, u"3.   Додаток."_s, u"4.   Присудок."_s,
                               u"5.   Означення."_s};
    for (int i = 0; i < 5; ++i)
        f.label(QString(), 4680, 24000 + 360 * i, 2400, 255).caption(roles[i]).transparent();
    f.line(QString(), 4440, 24000, 4440, 25680).fore(kBlue).width(2);
    task(2520, 25800, u"Правильну відповідь позначте знаком +."_s, 4800).fore(kRed);
    plusGrid(f, {1800, 26280, 600, 600, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
                 {u"Label26"_s, u"Label27"_s, u"Label33"_s, u"Label31"_s},
                 {u"Label30"_s, u"Label32"_s, u"Label28"_s, u"Label36"_s, u"Label35"_s}, {{3}, {1}, {5}, {2}},
                 375, 375, 375, 375});

    // Item 10: patronymics, with two worked examples and an answer reveal.
    task(600, 29640, u"10. Утворіть жіночі й чоловічі імена по батькові."_s);
    const struct {
        int top;
        QString name;
        QString feminine, masculine;  // keys
        int feminineWidth, masculineWidth;
    } rows[] = {
        {30720, u"Юрій - "_s, u"Юріївна"_s, u"Юрійович"_s, 1695, 1575},
        {31440, u"Захар - "_s, u"Захарівна"_s, u"Захарович"_s, 1695, 1575},
        {32040, u"Святослав - "_s, u"Святославівна"_s, u"Святославович"_s, 2415, 2775},
        {32760, u"Олексій - "_s, u"Олексіївна"_s, u"Олексійович"_s, 2415, 2655},
        {33480, u"Корній - "_s, u"Корніївна"_s, u"Корнійович"_s, 2415, 2655},
        {34080, u"Ілля - "_s, u"Іллівна"_s, u"Ілліч"_s, 2415, 2415},
        {34680, u"Ігор - "_s, u"Ігорівна"_s, u"Ігорович"_s, 2415, 2415},
    };
    task(600, 30120, u"Микита - "_s, 1680);
    workedExample(f, u"Text22"_s, 2400, 30120, 1695, u"Микитівна"_s);
    workedExample(f, u"Text21"_s, 5640, 30120, 1575, u"Микитович"_s);
    FillIn item10{u"Command4"_s, {}, u"Command5"_s, u"Label42"_s};
    for (int i = 0; i < 7; ++i) {
        const auto& r = rows[i];
        task(600, i == 2 ? 32160 : r.top, r.name, 1680);
        const QString feminine = u"Text%1"_s.arg(23 + 2 * i), masculine = u"Text%1"_s.arg(24 + 2 * i);
        auto fb = answerBox(f, feminine, 2400, r.top, r.feminineWidth);
        auto mb = answerBox(f, masculine, 5640, r.top, r.masculineWidth);
        for (auto b : {fb, mb})
            if (b.desc().name == u"Text30"_s)
                b.font(u"MS Sans Serif"_s, 8.25);
        item10.answers.push_back({feminine, r.feminine});
        item10.answers.push_back({masculine, r.masculine});
    }
    checkButton(f, u"Command4"_s, 1680, 36840, 1455, u"Перевірка"_s);
    revealButton(f, u"Command5"_s, 3720, 36840, 1695, u"Правильна відповідь"_s);
    answersLabel(f, u"Label42"_s, 1440, 35400, 7455, 975,
                 u"Микитівна, Микитович; Юріївна, Юрійович; Захарівна, Захарович; Святославівна, Святославович; "
                 "Олексіївна, Олексійович; Корніївна, Корнійович; Іллівна, Ілліч; Ігорівна, Ігорович."_s);
    wire(d, item10);
    return d;
}

} // namespace pages::topics::chastunu_mowu
