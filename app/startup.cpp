#include "app/startup.h"
#include <QPixmapCache>
#include <QStyleFactory>

static void initAssets() { Q_INIT_RESOURCE(assets); }

namespace app {

void prepareApplication(QApplication& a)
{
    initAssets();
    a.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    a.setQuitOnLastWindowClosed(false);
    // Room for the drawings that pages share.
    QPixmapCache::setCacheLimit(64 * 1024);
}

} // namespace app
