#include <QApplication>
#include <QStyleFactory>

#include "app/registry.h"
#include "app/startup.h"

int main(int argc, char* argv[])
{
    QApplication a(argc, argv);
    app::prepareApplication(a);
    app::Registry registry;
    app::registerAllPages(registry);
    QObject::connect(&registry, &app::Registry::finished, &a, &QApplication::quit, Qt::QueuedConnection);
    registry.show(QStringLiteral("Tutyl"));
    return a.exec();
}
