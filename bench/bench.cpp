// The textbook's benchmark: start-up to the title page, the first show of every page, memory.
// Each first show is timed from the show to the end of the painting it causes.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "app/registry.h"
#include "app/startup.h"

namespace {

constexpr double kStartTargetMs = 200;
constexpr double kPageTargetMs = 16;

double showTimed(app::Registry& r, const QString& name)
{
    QElapsedTimer t;
    t.start();
    r.show(name);
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer start;
    start.start();
    QApplication a(argc, argv);
    app::prepareApplication(a);
    app::Registry r;
    app::registerAllPages(r);
    showTimed(r, QStringLiteral("Tutyl"));
    const double startMs = double(start.nsecsElapsed()) / 1e6;
    std::printf("%-34s %8.1f ms  (target %.0f)%s\n", "start-up to Tutyl", startMs, kStartTargetMs,
                startMs > kStartTargetMs ? "  SLOW" : "");

    int slow = 0;
    for (const QString& name : r.names()) {
        if (r.page(name))
            continue;
        const double ms = showTimed(r, name);
        const bool over = ms > kPageTargetMs;
        slow += over;
        std::printf("%-34s %8.1f ms%s\n", qPrintable(name), ms, over ? "  SLOW" : "");
    }
    std::printf("%d pages, %d over %.0f ms; resident memory %ld kB\n", r.createdCount(), slow, kPageTargetMs,
                residentKb());
    return 0;
}
