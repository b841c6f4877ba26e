// The forms of the verb side by side: each with its questions, what it denotes, how it changes
// and its grammatical categories, in one table ruled by Lines.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo2()
{
    PageDesc d = verbPage({u"Dijeslowo2"_s, false, 10890, 7005, {0, 0, 11335, 9370},
                           {TitlePlace::Frame, u"Форми дієслова"_s, 60, 47, {u"MS Sans Serif"_s, 12, Bold}},
                           {10560, 0, 375, 6495}, 2767, 6360, 915, 0x00C0FFC0, {-720, 120, 11655, 615},
                           {3840, 240, 1815, 375}, u"Зміст"_s, {6000, 240, 1935, 375}, false, {}, true});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo2"_s);
    const Font sans{u"MS Sans Serif"_s, 9.75, Regular}, bold{u"MS Sans Serif"_s, 9.75, Bold};
    const int xs[] = {360, 2040, 3720, 6120, 8280, 9840};
    const int ys[] = {720, 1680, 3000, 4200, 5400, 6600, 8040};
    const QString columns[] = {u"Form"_s, u"Questions"_s, u"Denotes"_s, u"Changes"_s, u"Categories"_s};
    const QString rows[] = {u"Infinitive"_s, u"Personal"_s, u"Participle"_s, u"Adverbial"_s, u"Impersonal"_s};
    LabelTable table;
    table.rules = gridRules({360, 2040, 3720, 6120, 8280, 9840}, {720, 1680, 3000, 4200, 5400, 6600, 8040});
    for (int c = 0; c < 5; ++c)
        table.cells.push_back({xs[c], ys[0], xs[c + 1], ys[1], texts[columns[c]], bold,
                               c < 3 ? 0x00FF0000u : 0x00C00000u, Align::Center});
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            table.cells.push_back({xs[c], ys[r + 1], xs[c + 1], ys[r + 2], texts[rows[r] + columns[c]],
                                   c == 0 ? bold : sans});
    labelTable(f, table);
    return d;
}

} // namespace pages::topics::dijeslowo
