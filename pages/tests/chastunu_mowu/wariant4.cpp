// The graded test sheet: the revision of the sixth form on nouns, adjectives and pronouns. Every
// item scores; the graded check at the foot judges the two fill-in items and shows the score out
// of 60 with the grade.
#include "pages/tests/chastunu_mowu/chastunu_mowu.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::tests::chastunu_mowu {

PageDesc wariant4()
{
    PageDesc d(u"Wariant4_Testu_Chastunu_mowu"_s, u"Електронний посібник. Зорелинка"_s, 10605, 7665);
    auto f = sheet(d, {u"Контрольна робота. Повторення за 6 клас"_s, {3360, 480, 5415, 255}, {0, 0, 10335, 39695},
                       {10320, 0, 255, 7095}, 32367, {0, 7080, 10575, 855}, 1200, 3240, 5280, 240});
    const auto task = [&](int top, const QString& caption, int height = 255) {
        return taskLabel(f, QString(), 480, top, 9600, height, caption);
    };

    // Items 1 to 6: option sets with lock-out, 1 point each, with the repeat-click penalty.
    const int p = 1;
    task(1080, u"1. Укажіть рядок, у якому всі іменники першої відміни в орудному відмінку однини мають "
               "закінчення -ею:"_s, 495);
    optionSet(f, {1, u"Option1"_s, 600, {1680, 2040, 2400, 2760},
                  {u"вода, рука, книжка, земля"_s, u"сестра, гора, мама, дорога"_s, u"пісня, вода, каша, стежка"_s,
                   u"земля, пісня, каша, межа"_s}, 3, 6240},
              Choice::LockOut, p);
    task(3120, u"2. Укажіть рядок, у якому всі іменники третьої відміни в орудному відмінку однини мають "
               "подовжений приголосний:"_s, 495);
    optionSet(f, {2, u"Option2"_s, 600, {3720, 4080, 4440, 4920},
                  {u"радість, любов, тінь, ніч"_s, u"кров, матір, верф, сіль"_s, u"тінь, сіль, ніч, подорож"_s,
                   u"повість, мить, область, осінь"_s}, 2, 6240},
              Choice::LockOut, p);
    task(5400, u"3. Укажіть рядок, у якому всі прикметники належать до м'якої групи:"_s);
    optionSet(f, {3, u"Option3"_s, 600, {5760, 6240, 6720, 7200},
                  {u"синій, білий, зимовий, літній"_s, u"новий, старий, червоний, великий"_s,
                   u"синій, літній, осінній, вечірній"_s, u"довгий, весняний, горішній, карий"_s}, 2, 6360},
              Choice::LockOut, p);
    task(7680, u"4. Укажіть рядок, у якому вищий ступінь порівняння прикметників утворюється від іншої "
               "основи:"_s, 495);
    optionSet(f, {4, u"Option4"_s, 600, {8280, 8760, 9240, 9720},
                  {u"високий, низький, широкий, вузький"_s, u"добрий, поганий, великий, малий"_s,
                   u"білий, чорний, зелений, синій"_s, u"дорогий, легкий, тонкий, близький"_s}, 1, 6360, {}, 0, 195},
              Choice::LockOut, p);
    task(10200, u"5. Укажіть рядок, у якому всі прикметники пишуться через дефіс:"_s);
    optionSet(f, {5, u"Option5"_s, 600, {10560, 11040, 11520, 12000},
                  {u"вічно/зелений, широко/відомий, сніжно/білий"_s, u"північно/західний, темно/синій, красно/мовний"_s,
                   u"зерно/збиральний, водо/провідний, сільсько/господарський"_s,
                   u"українсько/польський, світло/зелений, науково/технічний"_s}, 3, 6360, {}, 0, 255,
                  {6360, 6360, 6360, 6480}},
              Choice::LockOut, p);
    task(12600, u"6. Укажіть рядок, у якому всі займенники пишуться разом:"_s);
    optionSet(f, {6, u"Option6"_s, 600, {12960, 13440, 13920, 14400},
                  {u"будь/хто, аби/що, де/який"_s, u"ні/з/ким, ні/в/чому, аби/з/ким"_s, u"ні/хто, де/що, аби/який"_s,
                   u"казна/хто, хтозна/що, що/небудь"_s}, 2, 6360},
              Choice::LockOut, p);

    // Items 7 and 8: verdict check boxes, 2 points each.
    taskLabel(f, QString(), 1920, 14880, 6000, 255, u"Завдання з кількома правильними відповідями."_s);
    task(15360, u"7. Укажіть ряди словосполучень, у яких правильно записані відмінкові закінчення:"_s);
    checkBoxes(f, {7, 1, 720, 5175, 6360,
                   {{u"на високій горі, у глибокому озері, по рідній землі"_s, 16080, true},
                    {u"біля синього моря, до літнього табору, з осіннім листям"_s, 16560, true},
                    {u"у синьому морю, біля високої дуба, з рідною мамою"_s, 17040, false},
                    {u"до нашого міста, про давню легенду, над тихою річкою"_s, 17520, true},
                    {u"на зеленій травиці, по широкій полю, до старого дому"_s, 18000, false},
                    {u"біля новому будинку, з веселим піснею, у теплій хаті"_s, 18480, false}}},
               2);
    task(18960, u"8. Укажіть ряди, у яких складні прикметники пишуться через дефіс:"_s);
    checkBoxes(f, {8, 7, 720, 5175, 6360,
                   {{u"темно...зелений, світло...синій, жовто...блакитний"_s, 19440, true},
                    {u"високо...якісний, мало...відомий, вічно...зелений"_s, 19920, false},
                    {u"науково...популярний, північно...східний, світло...сірий"_s, 20400, true},
                    {u"залізо...бетонний, паро...плавний, водо...нагрівальний"_s, 20880, false},
                    {u"гірко...солоний, кисло...солодкий, синьо...жовтий"_s, 21360, true, 255, -1, 6480},
                    {u"загально...освітній, дев'яти...поверховий, чорно...волосий"_s, 21840, false}}},
               2);

    // Item 9: the case of adjective-noun phrases, 2 points per key cell.
    task(22440, u"9. Визначте, у якому відмінку стоять словосполучення прикметника з іменником."_s);
    const QStringList cases = {u"1. Називний"_s, u"2. Давальний"_s, u"3. Орудний"_s, u"4. Місцевий"_s};
    const QStringList pairs = {u"А. високим деревом, синьою річкою"_s, u"Б. рідному братові, високому дереву"_s,
                               u"В. у великому місті, на широкому полі"_s, u"Г. високе дерево, синя річка"_s};
    for (int i = 0; i < 4; ++i) {
        f.label(QString(), 600, 23160 + 360 * i, 1560, 255).caption(cases[i]).transparent();
        f.label(QString(), 2400, 23160 + 360 * i, 5400, 255).caption(pairs[i]).transparent();
    }
    f.line(QString(), 2220, 23160, 2220, 24480).fore(kBlue).width(2);
    taskLabel(f, QString(), 2760, 24720, 4800, 255, u"Правильну відповідь  позначте знаком  + ."_s, kRed);
    plusGrid(f, {2040, 25320, 600, 480, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s}, {}, {},
                 {{4}, {2}, {1}, {3}}},
             2);

    // Items 10 and 11: answer boxes judged by the graded check alone.
    task(28320, u"10.  На місці крапок вставте, де потрібно, літери  н або нн."_s);
    task(33480, u"11. Від кожної пари слів утворіть складні прикметники. "_s);
    const struct {
        QString label, prompt, box;
        int top, width;
        QString key;
        int points;
    } answers[] = {
        {u"Label33"_s, u"полотня ... ий"_s, u"Text17"_s, 28800, 2415, u"полотняний"_s, 3},
        {u"Label34"_s, u"орли...ий"_s, u"Text18"_s, 29400, 2295, u"орлиний"_s, 3},
        {u"Label35"_s, u"стара...ий"_s, u"Text19"_s, 30000, 2295, u"старанний"_s, 3},
        {u"Label36"_s, u"лебеди...ий"_s, u"Text20"_s, 30720, 2295, u"лебединий"_s, 3},
        {u"Label37"_s, u"телефо...ий"_s, u"Text21"_s, 31440, 2295, u"телефонний"_s, 3},
        {u"Label38"_s, u"риб...ий"_s, u"Text22"_s, 32160, 2295, u"рибний"_s, 3},
        {u"Label39"_s, u"роди...ий"_s, u"Text23"_s, 32880, 2295, u"родинний"_s, 3},
        {u"Label41"_s, u"фізика і математика"_s, u"Text24"_s, 33960, 3975, u"фізико-математичний"_s, 3},
        {u"Label42"_s, u"білий і рожевий"_s, u"Text25"_s, 34560, 3735, u"біло-рожевий"_s, 3},
        {u"Label43"_s, u"мова і література"_s, u"Text26"_s, 35160, 3855, u"мовно-літературний"_s, 3},
        {u"Label44"_s, u"червоний і гарячий"_s, u"Text27"_s, 35880, 3615, u"червоногарячий"_s, 4},
    };
    std::vector<Answer> judged;
    for (const auto& a : answers) {
        taskLabel(f, a.label, 480, a.top, 3120, 255, a.prompt);
        answerBox(f, a.box, 3720, a.top, a.width);
        judged.push_back({a.box, a.key, a.points});
    }

    ResultPanel panel;
    panel.button = u"Command6"_s;
    panel.buttonAt = {840, 37080, 1815, 495};
    panel.picture = u"Image4"_s;
    panel.asset = u"portrait_a_145x176"_s;
    panel.pictureAt = {2760, 36480, 1695, 1920};
    panel.opening = u"Label28"_s;
    panel.openingCaption = u"Ви набрали"_s;
    panel.openingAt = {4680, 36960, 1575, 255};
    panel.scoreBox = u"Label45"_s;
    panel.scoreAt = {6480, 36840, 615, 495};
    panel.points = u"Label10"_s;
    panel.pointsAt = {7200, 36960, 255, 255};
    panel.tail = u"Label46"_s;
    panel.tailCaption = u"із 60 можливих"_s;
    panel.tailAt = {7440, 36960, 2415, 255};
    panel.gradeLabel = u"Label47"_s;
    panel.gradeCaption = u"Оцінка"_s;
    panel.gradeLabelAt = {4800, 37800, 975, 375};
    panel.gradeBox = u"Label48"_s;
    panel.gradeAt = {6480, 37680, 615, 495};
    gradedCheck(f, panel, {judgeAnswers(std::move(judged))});
    return d;
}

} // namespace pages::tests::chastunu_mowu
