#include "pages/tests/menu.h"

namespace pages::tests {

void variantLabels(page::ControlRef frame, std::uint32_t back, const page::Font& font,
                   std::initializer_list<Variant> labels)
{
    for (const Variant& v : labels) {
        auto label = frame.label(v.name, v.left, v.top, v.width, v.height)
                         .caption(v.caption)
                         .back(back)
                         .font(font.name, font.points, font.style)
                         .border()
                         .link(v.sheet);
        if (v.centred)
            label.centred();
    }
}

} // namespace pages::tests
