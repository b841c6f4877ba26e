// The verb: its meaning, its forms with their part in the sentence, its morphological features,
// a short poem and the kinds of action a verb names. Text labels only, two of the tables ruled
// by Lines.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo1()
{
    PageDesc d = verbPage({u"Dijeslowo1"_s, false, 10815, 7140, {0, 0, 11335, 23135},
                           {TitlePlace::Frame, u"Дієслово: загальне значення, синтаксична роль, морфологічна роль"_s,
                            12, 0, {u"@Arial Unicode MS"_s, 12, Bold}, 0x00FF0000},
                           {10560, 0, 255, 6255}, 15767, 6360, 900, 0x00C0FFC0, {-840, 120, 11895, 615},
                           {3960, 240, 1695, 375}, u"Зміст"_s, {6480, 240, 1935, 375}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo1"_s);
    const Font sans{u"MS Sans Serif"_s, 9.75, Regular}, sansBold{u"MS Sans Serif"_s, 9.75, Bold},
        heading{u"MS Sans Serif"_s, 12, Bold}, example{};
    textLabel(f, texts, u"Label1"_s, {240, 600, 8655, 735}, heading, 0x00000000, true);

    // The forms of the verb and their part in the sentence; the infinitive's row splits into the
    // five sentence parts it can be, the participle's into two.
    LabelTable forms;
    forms.rules = gridRules({240, 2160, 4080, 9720}, {1560, 2400, 3960, 5280, 6480, 7440, 8760});
    for (int y : {2760, 3000, 3240, 3480, 5880})
        forms.rules.push_back({2160, y, 9720, y});
    forms.cells = {
        {240, 1560, 2160, 2400, texts[u"FormHead"_s], heading, 0, Align::Center},
        {2160, 1560, 4080, 2400, texts[u"PartHead"_s], heading, 0, Align::Center},
        {4080, 1560, 9720, 2400, texts[u"ExampleHead"_s], heading, 0, Align::Center},
    };
    const struct { int top, bottom; QString key; } rows[] = {
        {2400, 2760, u"Infinitive1"_s}, {2760, 3000, u"Infinitive2"_s}, {3000, 3240, u"Infinitive3"_s},
        {3240, 3480, u"Infinitive4"_s}, {3480, 3960, u"Infinitive5"_s}, {3960, 5280, u"Personal"_s},
        {5280, 5880, u"Participle1"_s}, {5880, 6480, u"Participle2"_s}, {6480, 7440, u"Adverbial"_s},
        {7440, 8760, u"Impersonal"_s},
    };
    const struct { int top, bottom; QString key; } forms1[] = {
        {2400, 3960, u"Infinitive"_s}, {3960, 5280, u"Personal"_s}, {5280, 6480, u"Participle"_s},
        {6480, 7440, u"Adverbial"_s}, {7440, 8760, u"Impersonal"_s},
    };
    for (const auto& r : forms1)
        forms.cells.push_back({240, r.top, 2160, r.bottom, texts[r.key + u"Form"_s], sansBold});
    for (const auto& r : rows) {
        forms.cells.push_back({2160, r.top, 4080, r.bottom, texts[r.key + u"Part"_s], sans});
        forms.cells.push_back({4080, r.top, 9720, r.bottom, texts[r.key + u"Example"_s], example});
    }
    labelTable(f, forms);

    // The features a verb always has, and those that change with its form.
    textLabel(f, texts, u"Label30"_s, {3240, 9120, 4935, 495}, heading, 0x00FF0000);
    LabelTable features;
    features.rules = gridRules({480, 4080, 9720}, {9720, 10320, 10920, 11520, 12120, 12840, 13560});
    const std::uint32_t darkRed = 0x000000C0;
    features.cells = {
        {480, 9720, 4080, 10320, texts[u"Constant"_s], heading, darkRed, Align::Center},
        {4080, 9720, 9720, 10320, texts[u"Variable"_s], heading, darkRed, Align::Center},
    };
    const int ys[] = {10320, 10920, 11520, 12120, 12840, 13560};
    for (int i = 0; i < 5; ++i) {
        if (i < 3)
            features.cells.push_back({480, ys[i], 4080, ys[i + 1], texts[u"Constant"_s + QString::number(i + 1)], sans});
        features.cells.push_back({4080, ys[i], 9720, ys[i + 1], texts[u"Variable"_s + QString::number(i + 1)], sans});
    }
    labelTable(f, features);

    textLabel(f, texts, u"Label41"_s, {2880, 14400, 3615, 3495}, sans);
    textLabel(f, texts, u"Label42"_s, {480, 17640, 7815, 3015}, sansBold);
    return d;
}

} // namespace pages::topics::dijeslowo
