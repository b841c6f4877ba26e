#include "app/registry.h"
#include "pages/crosswords/crosswords.h"
#include "pages/shell/shell.h"
#include "pages/tests/chastunu_mowu/chastunu_mowu.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::crosswords::registerPages(r);
    pages::tests::chastunu_mowu::registerPages(r);
}

} // namespace app
