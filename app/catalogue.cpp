#include "app/registry.h"
#include "pages/crosswords/crosswords.h"
#include "pages/reading/reading.h"
#include "pages/shell/shell.h"
#include "pages/topics/chastunu_mowu/chastunu_mowu.h"
#include "pages/topics/dijeslowo/dijeslowo.h"
#include "pages/topics/rosdilowi/rosdilowi.h"
#include "pages/topics/dijeprukmetnuk/dijeprukmetnuk.h"
#include "pages/topics/dijeprusliwnuk/dijeprusliwnuk.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"
#include "pages/topics/chastka/chastka.h"
#include "pages/topics/prujmennuk/prujmennuk.h"
#include "pages/topics/spolychnuk/spolychnuk.h"
#include "pages/topics/wuqyk/wuqyk.h"

namespace app {

void registerAllPages(Registry& r)
{
    pages::shell::registerPages(r);
    pages::crosswords::registerPages(r);
    pages::reading::registerPages(r);
    pages::topics::chastunu_mowu::registerPages(r);
    pages::topics::rosdilowi::registerPages(r);
    pages::topics::dijeslowo::registerPages(r);
    pages::topics::dijeprukmetnuk::registerPages(r);
    pages::topics::dijeprusliwnuk::registerPages(r);
    pages::topics::prusliwnuk::registerPages(r);
    pages::topics::prujmennuk::registerPages(r);
    pages::topics::spolychnuk::registerPages(r);
    pages::topics::chastka::registerPages(r);
    pages::topics::wuqyk::registerPages(r);
}

} // namespace app
