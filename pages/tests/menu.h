#pragma once
// The variant labels of a test menu: bordered labels of one look, each showing its own sheet.
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "page/desc.h"

namespace pages::tests {

struct Variant {
    QString name, caption;
    int left, top, width, height;
    QString sheet;
    bool centred = false;
};

void variantLabels(page::ControlRef frame, std::uint32_t back, const page::Font& font,
                   std::initializer_list<Variant> labels);

} // namespace pages::tests
