#include "app/registry.h"
#include "pages/crosswords/crosswords.h"
#include "pages/shell/shell.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::crosswords::registerPages(r);
}

} // namespace app
