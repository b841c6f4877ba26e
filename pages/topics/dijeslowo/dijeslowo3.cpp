// Aspect: the perfective and the imperfective, how one is formed from the other in two ruled
// tables, aspect pairs and verbs that have one aspect only.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo3()
{
    PageDesc d = verbPage({u"Dijeslowo3"_s, false, 10875, 6945, {0, 0, 11455, 16015},
                           {TitlePlace::Frame, u"Вид дієслова"_s, 56, 1, {u"MS Sans Serif"_s, 12, Bold}},
                           {10560, 0, 375, 6375}, 9167, 6360, 615, 0x0080C0FF, {-240, 0, 11175, 615},
                           {3480, 120, 1935, 375}, u"Зміст"_s, {6000, 120, 1935, 375}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo3"_s);
    const Font sans{u"MS Sans Serif"_s, 9.75, Regular}, bold{u"MS Sans Serif"_s, 9.75, Bold};
    constexpr std::uint32_t blue = 0x00FF0000, red = 0x000000FF;
    picture(f, u"Image1"_s, {7680, 240, 2505, 2700}, u"pupil_basin_167x180"_s, false);
    // Labels on the frame's green; the introduction and the definition are opaque.
    const auto text = [&](const QString& name, const Font& font, const Box& at, std::uint32_t fore = 0x00000000,
                          bool opaque = false) { return textLabel(f, texts, name, at, font, fore, opaque); };
    text(u"Label1"_s, bold, {120, 600, 7440, 255}, 0x00000000, true);
    text(u"Label2"_s, bold, {120, 840, 7440, 255}, blue, true);
    text(u"Label3"_s, {u"MS Sans Serif"_s, 13.5}, {120, 1200, 7440, 375}, blue);
    text(u"Label4"_s, sans, {120, 1560, 7575, 1455}, 0x00000000, true);
    text(u"Label5"_s, bold, {480, 3240, 7440, 615}).centred();

    // Ways of forming, in red, beside pairs of verbs formed so.
    const auto table = [&](std::initializer_list<int> xs, std::initializer_list<int> ys, const QString& first) {
        LabelTable t;
        t.rules = gridRules(xs, ys);
        const std::vector<int> x(xs), y(ys);
        for (int r = 0; r < 2; ++r) {
            const QString n = first + QString::number(r + 1);
            t.cells.push_back({x[0], y[r], x[1], y[r + 1], texts[n + u"Way"_s], bold, red});
            t.cells.push_back({x[1], y[r], x[2], y[r + 1], texts[n + u"Pairs"_s], sans});
        }
        labelTable(f, t);
    };
    table({480, 3840, 7920}, {4080, 6240, 7080}, u"Perfective"_s);
    text(u"Label10"_s, bold, {480, 7320, 7560, 615}).centred();
    table({480, 3840, 8040}, {8280, 9600, 10440}, u"Imperfective"_s);

    text(u"Label15"_s, bold, {120, 10920, 9720, 1080});
    text(u"Label16"_s, bold, {120, 12000, 9720, 495});
    text(u"Label17"_s, sans, {120, 12480, 9720, 735});
    text(u"Label18"_s, {u"MS Sans Serif"_s, 12, Bold}, {1200, 13320, 7440, 375}).centred();
    text(u"Label19"_s, bold, {120, 13680, 9720, 615});
    text(u"Label20"_s, bold, {120, 14400, 9720, 615});
    return d;
}

} // namespace pages::topics::dijeslowo
