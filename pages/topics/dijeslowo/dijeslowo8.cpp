// The negation with verbs: written apart as a rule, together where the verb does not exist
// without it or takes the prefix недо-; a scheme, sentences with "немає" and "не має", and pairs
// of phrases under a patch that shows the two column headings in its own text.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo8()
{
    PageDesc d = verbPage({u"Dijeslowo8"_s, true, 10575, 7050, {0, 0, 11215, 18495},
                           {TitlePlace::Frame, u"Не з дієсловами"_s, 67, 0}, {10320, 0, 255, 6615}, 11767, 6480, 735,
                           0x0080C0FF, {0, 0, 10695, 615}, {2880, 120, 1695, 375}, u"Зміст "_s,
                           {5280, 120, 1335, 375}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo8"_s);
    const auto text = [&](const QString& name, const Font& font, const Box& at, std::uint32_t fore = 0x00000000) {
        textLabel(f, texts, name, at, font, fore);
    };
    const Font sans{u"MS Sans Serif"_s, 9.75, Regular}, bold{u"MS Sans Serif"_s, 9.75, Bold};
    text(u"Label2"_s, bold, {360, 840, 9720, 720});
    text(u"Label3"_s, {u"MS Sans Serif"_s, 12, Bold}, {360, 1560, 9720, 600}, 0x00FF0000);
    // The verbs of the first list are underlined.
    text(u"Label4"_s, sans, {360, 2160, 9720, 720});
    rule(f, {}, {1800, 2400, 7920, 2400});
    rule(f, {}, {360, 2640, 4440, 2640});
    text(u"Label5"_s, sans, {360, 2880, 9720, 1080});
    text(u"Label6"_s, bold, {360, 3960, 9720, 720});
    text(u"Label7"_s, bold, {360, 4680, 9720, 960});
    picture(f, u"Image1"_s, {600, 5640, 2220, 2595}, u"pupil_magnifier_212x331"_s);
    textPicture(f, u"Image2"_s, {3120, 5880, 5730, 2130}, u"dijeslowo_negation_scheme"_s);
    textPicture(f, u"Image3"_s, {1320, 9120, 9645, 4350}, u"dijeslowo_maty"_s);
    textPicture(f, u"Image4"_s, {1440, 13800, 9645, 3870}, u"dijeslowo_pairs"_s);
    patch(f, u"Label1"_s, {960, 13800, 6735, 495}, texts[u"Label1"_s]).font(u"MS Sans Serif"_s, 13.5, Bold);
    return d;
}

} // namespace pages::topics::dijeslowo
