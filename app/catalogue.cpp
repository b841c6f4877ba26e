#include "app/registry.h"
#include "pages/shell/shell.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
}

} // namespace app
