#pragma once
#include <QApplication>

namespace app {

// The look every page shares: one style on every desktop, the fonts the pages are drawn in,
// built-in resources loaded.
void prepareApplication(QApplication& a);

} // namespace app
