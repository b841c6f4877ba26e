// The reading menu: the four texts for silent reading, two columns of two, and the contents
// button inside the frame.
#include "page/controls.h"
#include "pages/reading/reading.h"
#include "pages/shell/shell.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::reading {

PageDesc tekstu()
{
    PageDesc d(u"Tekstu"_s, u"Електронний посібник. Зорелинка. Читання мовчки"_s, 11115, 7245);
    auto f = d.frame(u"Frame1"_s, -120, 0, 11295, 7215).back(0x0080FF80);
    const Font bold12{u"MS Sans Serif"_s, 12, Bold};
    f.label(u"Label2"_s, 2880, 240, 5295, 375)
        .caption(u"Тексти для перевірки  читання мовчки"_s)
        .fore(0x00FF0000)
        .font(bold12.name, bold12.points, bold12.style)
        .transparent();
    const shell::MenuColumn left{720, 2895, 495, 0x00FF0000, kButtonFace, bold12};
    const shell::MenuColumn right{4920, 2895, 495, 0x00FF0000, kButtonFace, bold12};
    shell::menuColumn(f, left, {
        {u"Label5"_s, u" Берегиня"_s, 1200, u"Bereguna"_s},
        {u"Label4"_s, u"Граченя"_s, 2160, u"Grachena"_s},
    });
    shell::menuColumn(f, right, {
        {u"Label3"_s, u"Грозова криниця"_s, 1200, u"Krunuza"_s},
        {u"Label1"_s, u"Вовк і ковзанці"_s, 2160, u"Slowo"_s},
    });
    f.button(u"Command1"_s, 2520, 6600, 1575, 495).caption(u"Зміст"_s).back(0x00C0C0FF).link(u"Smict"_s);
    return d;
}

} // namespace pages::reading
