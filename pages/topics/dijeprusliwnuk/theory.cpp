// The adverbial participle's theory: the adverbial participle as a form of the verb, its aspect
// and tense, the adverbial-participle phrase and its commas, and "не" with adverbial participles.
#include "app/registry.h"
#include "page/theory.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeprusliwnuk {

namespace {

const QString kCaption = u"Електронний посібник. Зорелинка "_s;

TheoryButton section(const Box& at, const QString& caption = u"Дієприслівник"_s)
{
    return {u"Command1"_s, caption, at, u"Dijeprusliwnuk"_s};
}

const Font kTitleFont{u"MS Sans Serif"_s, 9.75, Bold};

} // namespace

PageDesc dijeprusliwnuk1()
{
    Theory t = theory(u"Dijeprusliwnuk1"_s, kCaption, 10470, 7095);
    t.frame = {-120, 0, 10495, 15255};
    t.title = {TitlePlace::Frame, u"Дієприслівник як особлива форма дієслова"_s, 46, 1};
    t.scrolls = {{u"VScroll1"_s, {10200, 0, 255, 6495}, 8767}};
    t.bar = {u"Frame2"_s, {0, 6360, 0, 855}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({3480, 120, 1575, 375}), contentsButton({5400, 6480, 1455, 375}, u"Зміст "_s, 0x0000FF00, true)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {240, 840, 9405, 7140}, u"dijeprusliwnuk1_definition"_s);
    textPicture(f, u"Image2"_s, {240, 8040, 9075, 6435}, u"dijeprusliwnuk1_features"_s);
    return d;
}

PageDesc dijeprusliwnuk2()
{
    Theory t = theory(u"Dijeprusliwnuk2"_s, kCaption, 10830, 7545);
    t.frame = {-360, 0, 10975, 17775};
    t.title = {TitlePlace::Frame, u"Вид і час дієприслівників"_s, 63, 1};
    // At its maximum the last 178 twips of the lower picture, a blank margin, stay under the bar.
    t.scrolls = {{u"VScroll1"_s, {10560, 0, 255, 6975}, 9767}};
    t.bar = {u"Frame2"_s, {0, 6840, 0, 735}, 0x00C0FFC0, {0, 120, 10815, 615}};
    t.buttons = {section({3720, 120, 1575, 375}), contentsButton({5640, 120, 1095, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image1"_s, {480, 600, 9450, 5685}, u"adverbial_participle_scheme_654x379"_s);
    textPicture(f, u"Image2"_s, {600, 7200, 9075, 9585}, u"dijeprusliwnuk2_aspect_tense"_s);
    return d;
}

PageDesc dijeprusliwnuk3()
{
    Theory t = theory(u"Dijeprusliwnuk3"_s, kCaption, 10650, 7305);
    t.frame = {0, 0, 10335, 25135};
    t.title = {TitlePlace::Heading, u"Дієприслівниковий зворот"_s, 0, 0, kTitleFont, 0x00FF0000};
    t.title.headingAt = {3360, 240, 3735, 375};
    // The range ends at 6067 + 6600 = 12667 of a frame 25135 high: all content lies above 11400,
    // and the rest of the frame, which the pupil can never reach, is left empty.
    t.scrolls = {{u"VScroll1"_s, {10320, 0, 375, 6735}, 6067}};
    t.bar = {u"Frame2"_s, {0, 6600, 0, 855}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({3960, 120, 1935, 495}, u"Дієприслівник "_s), contentsButton({6240, 6720, 1575, 495}, u"Зміст "_s, 0x0000FF00, true)};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {360, 720, 9645, 4500}, u"dijeprusliwnuk3_commas"_s);
    textPicture(f, u"Image2"_s, {480, 5400, 9285, 915}, u"dijeprusliwnuk3_exceptions"_s);

    // The cases in which no commas are set, beside an example of each.
    const Texts text(u"dijeprusliwnuk3_table"_s);
    const Font bold{u"MS Sans Serif"_s, 9.75, Bold};
    LabelTable table;
    table.rules = {
        {600, 6360, 600, 11400, 2}, {8880, 6360, 8880, 11400, 2}, {600, 6360, 8880, 6360, 2},
        {600, 11400, 8880, 11400, 2}, {5280, 6360, 5280, 11400, 2}, {600, 7080, 8880, 7080, 2},
        {600, 8040, 8880, 8040}, {600, 9000, 8880, 9000}, {600, 10080, 8880, 10080},
    };
    table.cells = {
        {600, 6360, 5280, 7080, text[u"cases"_s], bold, 0x00C00000, Align::Center, u"Label2"_s},
        {5280, 6360, 8880, 7080, text[u"examples"_s], bold, 0x00C00000, Align::Center, u"Label3"_s},
    };
    const int rows[] = {7080, 8040, 9000, 10080, 11400};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        table.cells.push_back({600, rows[i], 5280, rows[i + 1], text[u"case "_s + n], bold, 0x00000000, Align::Left,
                               u"Label"_s + QString::number(4 + 2 * i)});
        table.cells.push_back({5280, rows[i], 8880, rows[i + 1], text[u"example "_s + n], bold, 0x00FF0000, Align::Left,
                               u"Label"_s + QString::number(5 + 2 * i)});
    }
    labelTable(f, table);
    return d;
}

PageDesc dijeprusliwnuk4()
{
    Theory t = theory(u"Dijeprusliwnuk4"_s, kCaption, 10575, 6975);
    t.frame = {0, 0, 11215, 7255};
    t.title = {TitlePlace::Heading, u"Не з дієприслівниками"_s, 0, 0, kTitleFont, 0x00FF0000};
    t.title.headingAt = {3720, 720, 3615, 375};
    t.title.headingOpaque = true;
    t.bar = {u"Frame2"_s, {0, 6240, 0, 855}, 0x00C0FFC0, {0, 120, 10695, 615}};
    t.buttons = {section({3840, 120, 1455, 375}), contentsButton({5640, 120, 1455, 375})};
    PageDesc d = theoryPage(t);
    auto f = d.at(u"Frame1"_s);
    picture(f, u"Image2"_s, {0, 0, 10695, 615}, u"banner_585x41"_s);
    textPicture(f, u"Image1"_s, {480, 1200, 9285, 4065}, u"dijeprusliwnuk4_ne"_s);
    return d;
}

void registerTheory(app::Registry& r)
{
    r.add(u"Dijeprusliwnuk1"_s, dijeprusliwnuk1);
    r.add(u"Dijeprusliwnuk2"_s, dijeprusliwnuk2);
    r.add(u"Dijeprusliwnuk3"_s, dijeprusliwnuk3);
    r.add(u"Dijeprusliwnuk4"_s, dijeprusliwnuk4);
}

} // namespace pages::topics::dijeprusliwnuk
