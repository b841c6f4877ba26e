#include "app/registry.h"
#include "pages/shell/shell.h"
#include "pages/tests/dijeprukmetnuk/dijeprukmetnuk.h"
#include "pages/tests/dijeprusliwnuk/dijeprusliwnuk.h"
#include "pages/tests/prusliwnuk/prusliwnuk.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::tests::dijeprukmetnuk::registerPages(r);
    pages::tests::dijeprusliwnuk::registerPages(r);
    pages::tests::prusliwnuk::registerPages(r);
}

} // namespace app
