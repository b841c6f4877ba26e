#include "app/registry.h"
#include "pages/shell/shell.h"

namespace pages::shell {

void menuColumn(page::ControlRef frame, const MenuColumn& look, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry& e : entries) {
        const page::Font f = e.font.value_or(look.font);
        frame.label(e.name, look.left, e.top, look.width, e.height ? e.height : look.height)
            .caption(e.caption)
            .fore(look.fore)
            .back(look.back)
            .font(f.name, f.points, f.style)
            .border()
            .link(e.target);
    }
}

void registerPages(app::Registry& r)
{
    r.add(QStringLiteral("Tutyl"), tutyl);
    r.add(QStringLiteral("Smict"), smict);
    r.add(QStringLiteral("Powtorenna"), powtorenna);
    r.add(QStringLiteral("Awtoru"), awtoru);
    r.add(QStringLiteral("Literatura"), literatura);
    r.add(QStringLiteral("Dijeslowo"), dijeslowo);
    r.add(QStringLiteral("Dijeprukmetnuk"), dijeprukmetnuk);
    r.add(QStringLiteral("Dijeprusliwnuk"), dijeprusliwnuk);
    r.add(QStringLiteral("Prusliwnuk"), prusliwnuk);
    r.add(QStringLiteral("Prujmennuk"), prujmennuk);
    r.add(QStringLiteral("Spolychnuk"), spolychnuk);
    r.add(QStringLiteral("Chastka"), chastka);
    r.add(QStringLiteral("Wuqyk"), wuqyk);
    r.add(QStringLiteral("Rosdilowi1"), rosdilowi1);
}

} // namespace pages::shell
