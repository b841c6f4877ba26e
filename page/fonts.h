#pragma once
#include "page/desc.h"
#include <QFont>

namespace page {

// The installed face that stands for a font the pages name, sized in pixels at 96 dpi.
QFont qtFont(const Font& f);

} // namespace page
