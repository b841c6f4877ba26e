// Tense: a table of how the past, present and future forms are made, then each tense with its
// meaning and forms. The contents button stands on the window over the button bar.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo4()
{
    PageDesc d = verbPage({u"Dijeslowo4"_s, false, 10890, 7020, {0, 0, 11335, 16135},
                           {TitlePlace::Frame, u"Часи дієслова"_s, 80, 1}, {10560, 0, 375, 6495}, 9167, 6480, 735,
                           0x0080C0FF, {0, 0, 10935, 615}, {1560, 120, 1575, 375}, u"Зміст "_s,
                           {4800, 6600, 1575, 375}, true, Font{}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo4"_s);
    const Font bold{u"MS Sans Serif"_s, 9.75, Bold};
    const auto text = [&](const QString& name, const Box& at, std::uint32_t fore = 0x00000000) {
        textLabel(f, texts, name, at, bold, fore);
    };
    constexpr std::uint32_t blue = 0x00FF0000;
    text(u"Label1"_s, {840, 840, 9000, 1560});
    textPicture(f, u"Image1"_s, {240, 2520, 9675, 6090}, u"dijeslowo_tenses"_s);
    text(u"Label2"_s, {480, 8400, 9720, 375}, blue);
    text(u"Label3"_s, {480, 8760, 9720, 1080});
    text(u"Label4"_s, {480, 9840, 9720, 1080});
    text(u"Label5"_s, {480, 10920, 9720, 480}, blue);
    text(u"Label6"_s, {480, 11400, 9720, 720});
    text(u"Label7"_s, {480, 12120, 9720, 480}, blue);
    text(u"Label8"_s, {480, 12600, 9720, 2415});
    return d;
}

} // namespace pages::topics::dijeslowo
