#include "app/registry.h"
#include "pages/topics/dijeslowo/dijeslowo.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::dijeslowo {

PageDesc verbPage(const VerbPage& v)
{
    Theory t;
    t.name = v.name;
    t.caption = v.captionBlank ? u"Електронний посібник. Зорелинка "_s : u"Електронний посібник. Зорелинка"_s;
    t.clientWidth = v.clientWidth;
    t.clientHeight = v.clientHeight;
    t.fixedBorder = v.fixedBorder;
    t.frame = v.frame;
    t.title = v.title;
    t.scrolls = {{u"VScroll1"_s, v.scroll, v.scrollMax}};
    t.bar = {u"Frame2"_s, {0, v.barTop, 0, v.barHeight}, v.barBack, v.banner};
    t.buttons = {
        {u"Command1"_s, u"Дієслово"_s, v.section, u"Dijeslowo"_s, false, 0x0000FF00, v.buttonFont},
        {u"Command2"_s, v.contents, v.contentsAt, u"Smict"_s, v.contentsOnWindow, 0x0000FF00, v.buttonFont},
    };
    return theoryPage(t);
}

void registerTheory(app::Registry& r)
{
    r.add(u"Dijeslowo1"_s, dijeslowo1);
    r.add(u"Dijeslowo2"_s, dijeslowo2);
    r.add(u"Dijeslowo3"_s, dijeslowo3);
    r.add(u"Dijeslowo4"_s, dijeslowo4);
    r.add(u"Dijeslowo5"_s, dijeslowo5);
    r.add(u"Dijeslowo6"_s, dijeslowo6);
    r.add(u"Dijeslowo7"_s, dijeslowo7);
    r.add(u"Dijeslowo8"_s, dijeslowo8);
}

} // namespace pages::topics::dijeslowo
