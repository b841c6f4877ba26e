// How verbs are formed: a tall table of the ways, then one table for each further way, from
// the prefix with a suffix to the prefix, suffix and postfix together.
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc dijeslowo7()
{
    PageDesc d = verbPage({u"Dijeslowo7"_s, true, 10785, 7275, {0, 0, 10455, 28255},
                           {TitlePlace::Frame, u"Способи творення  дієслів"_s, 72, 0}, {10440, 0, 375, 6615}, 21367,
                           6600, 735, 0x0080C0FF, {0, 0, 10695, 735}, {3240, 120, 2055, 375}, u"Зміст "_s,
                           {6000, 120, 1695, 375}});
    auto f = d.at(u"Frame1"_s);
    textPicture(f, u"Image1"_s, {120, 840, 9675, 12990}, u"dijeslowo_formation"_s);
    textPicture(f, u"Image2"_s, {240, 13680, 9630, 3900}, u"dijeslowo_prefix_suffix"_s);
    textPicture(f, u"Image3"_s, {240, 18120, 9570, 1050}, u"dijeslowo_postfix"_s);
    textPicture(f, u"Image4"_s, {240, 19680, 9450, 1275}, u"dijeslowo_suffix_postfix"_s);
    textPicture(f, u"Image5"_s, {360, 21480, 9330, 1590}, u"dijeslowo_prefix_postfix"_s);
    textPicture(f, u"Image6"_s, {360, 23640, 9330, 2715}, u"dijeslowo_all_three"_s);
    return d;
}

} // namespace pages::topics::dijeslowo
