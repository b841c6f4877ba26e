// Mood: the three moods named in a grid of Lines drawn over a text picture, then each with its
// meaning and forms. The heading label carries the title; the frame has no caption.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo6()
{
    Title title{TitlePlace::Heading, u"СПОСОБИ ДІЄСЛІВ"_s, 0, 0, {u"MS Sans Serif"_s, 12, Bold}, 0x00FF0000};
    title.headingAt = {3000, 360, 3015, 375};
    PageDesc d = verbPage({u"Dijeslowo6"_s, false, 10320, 7110, {0, 0, 10855, 18255}, title,
                           {10080, 0, 255, 6495}, 11767, 6480, 615, 0x0080C0FF, {0, 0, 10695, 615},
                           {2880, 120, 1695, 375}, u"Зміст "_s, {5160, 120, 1695, 375}});
    auto f = d.at(u"Frame1"_s);
    const Texts texts(u"dijeslowo6"_s);
    constexpr std::uint32_t blue = 0x00FF0000;
    const Font bold{u"MS Sans Serif"_s, 9.75, Bold};
    const auto text = [&](const QString& name, const Box& at, std::uint32_t fore = 0x00000000) {
        textLabel(f, texts, name, at, bold, fore);
    };
    text(u"Label2"_s, {240, 960, 9600, 960});
    textPicture(f, u"Image1"_s, {-360, 1920, 9915, 2010}, u"dijeslowo_moods"_s);
    for (int x : {2400, 4320, 6600})
        rule(f, {}, {x, 1920, x, 3360});
    for (int y : {1920, 2400, 2880, 3360})
        rule(f, {}, {2400, y, 6600, y});
    text(u"Label3"_s, {240, 3840, 9600, 720}, blue);
    text(u"Label4"_s, {240, 4560, 9600, 960});
    text(u"Label5"_s, {240, 5520, 9600, 720});
    text(u"Label6"_s, {240, 6240, 9600, 720}, blue);
    text(u"Label7"_s, {240, 6960, 9600, 1560});
    textPicture(f, u"Image2"_s, {480, 8520, 9645, 1125}, u"dijeslowo_conditional"_s);
    text(u"Label8"_s, {240, 9720, 9600, 720}, blue);
    text(u"Label9"_s, {240, 10440, 9600, 960});
    textPicture(f, u"Image3"_s, {120, 11400, 9915, 2070}, u"dijeslowo_imperative"_s);
    text(u"Label10"_s, {240, 13680, 9600, 1440});
    text(u"Label11"_s, {240, 15120, 9600, 1215});
    return d;
}

} // namespace pages::topics::dijeslowo
