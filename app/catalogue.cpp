#include "app/registry.h"
#include "pages/crosswords/crosswords.h"
#include "pages/shell/shell.h"
#include "pages/tests/chastunu_mowu/chastunu_mowu.h"
#include "pages/tests/dijeslowo/dijeslowo.h"
#include "pages/tests/rosdilowi/rosdilowi.h"
#include "pages/tests/dijeprukmetnuk/dijeprukmetnuk.h"
#include "pages/tests/dijeprusliwnuk/dijeprusliwnuk.h"
#include "pages/tests/prusliwnuk/prusliwnuk.h"
#include "pages/tests/chastka/chastka.h"
#include "pages/tests/prujmennuk/prujmennuk.h"
#include "pages/tests/spolychnuk/spolychnuk.h"
#include "pages/tests/wuqyk/wuqyk.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::crosswords::registerPages(r);
    pages::tests::chastunu_mowu::registerPages(r);
    pages::tests::rosdilowi::registerPages(r);
    pages::tests::dijeslowo::registerPages(r);
    pages::tests::dijeprukmetnuk::registerPages(r);
    pages::tests::dijeprusliwnuk::registerPages(r);
    pages::tests::prusliwnuk::registerPages(r);
    pages::tests::prujmennuk::registerPages(r);
    pages::tests::spolychnuk::registerPages(r);
    pages::tests::chastka::registerPages(r);
    pages::tests::wuqyk::registerPages(r);
}

} // namespace app
