#include "app/registry.h"
#include "pages/crosswords/crosswords.h"
#include "pages/shell/shell.h"
#include "pages/tests/chastka/chastka.h"
#include "pages/tests/prujmennuk/prujmennuk.h"
#include "pages/tests/spolychnuk/spolychnuk.h"
#include "pages/tests/wuqyk/wuqyk.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::crosswords::registerPages(r);
    pages::tests::prujmennuk::registerPages(r);
    pages::tests::spolychnuk::registerPages(r);
    pages::tests::chastka::registerPages(r);
    pages::tests::wuqyk::registerPages(r);
}

} // namespace app
