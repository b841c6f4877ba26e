// The two conjugations: their personal endings, the forms of two verbs of each, and the verbs
// that follow neither, with the one present-tense form of "бути".
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo5()
{
    PageDesc d = verbPage({u"Dijeslowo5"_s, true, 10650, 7140, {0, 0, 11215, 19000},
                           {TitlePlace::Frame, u"Дієслова І та ІІ дієвідміни"_s, 68, 0}, {10320, 0, 375, 6615}, 12267,
                           6480, 735, 0x00C0FFC0, {0, 120, 10695, 615}, {3120, 240, 1815, 375}, u"Зміст "_s,
                           {5760, 240, 1695, 375}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo5"_s);
    const auto text = [&](const QString& name, const Font& font, const Box& at, std::uint32_t fore = 0x00000000) {
        textLabel(f, texts, name, at, font, fore);
    };
    const Font heading{u"MS Sans Serif"_s, 12, Bold}, bold{u"MS Sans Serif"_s, 9.75, Bold};
    constexpr std::uint32_t blue = 0x00FF0000;
    textPicture(f, u"Image1"_s, {120, 720, 9720, 5370}, u"dijeslowo_endings"_s);
    text(u"Label1"_s, heading, {360, 7200, 9600, 495}, blue);
    textPicture(f, u"Image2"_s, {360, 7800, 9915, 2580}, u"dijeslowo_first"_s);
    text(u"Label2"_s, heading, {360, 10320, 9600, 375}, blue);
    textPicture(f, u"Image3"_s, {600, 10680, 9915, 2535}, u"dijeslowo_second"_s);
    text(u"Label3"_s, bold, {480, 13440, 9600, 720});
    textPicture(f, u"Image4"_s, {480, 14160, 9915, 2535}, u"dijeslowo_apart"_s);
    text(u"Label4"_s, bold, {480, 16920, 9600, 1215});
    return d;
}

} // namespace pages::topics::dijeslowo
