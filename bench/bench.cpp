// The textbook's benchmark: start-up to the title page's first paint against a bare window,
// every page's first show, and resident memory with every page made. It prints; it judges nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <vector>

#include "bench/firstpaint.h"
#include "app/registry.h"
#include "app/startup.h"
#include "page/controls.h"
#include "page/fonts.h"

namespace {

int startTextbook(int argc, char** argv)
{
    QApplication a(argc, argv);
    app::prepareApplication(a);
    app::Registry r;
    app::registerAllPages(r);
    FirstPaint watch;
    a.installEventFilter(&watch);
    r.show(QStringLiteral("Tutyl"));
    return a.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// Milliseconds from starting the program to its word that the first paint is done; a run
// that fails to say so counts as none.
std::optional<double> timeChild(const QString& program, const QStringList& args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted())
        return std::nullopt;
    while (!p.canReadLine() && p.state() != QProcess::NotRunning)
        p.waitForReadyRead(5000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray said = p.readLine();
    p.waitForFinished(5000);
    if (said != "painted\n" || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return ms;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--textbook")
        return startTextbook(argc, argv);

    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString yardstick = self + QStringLiteral("-bare");
    std::vector<double> real, bare;
    int failed = 0;
    for (int i = 0; i < 11; ++i) {
        if (auto ms = timeChild(yardstick, {}))
            bare.push_back(*ms);
        else
            ++failed;
        if (auto ms = timeChild(self, {QStringLiteral("--textbook")}))
            real.push_back(*ms);
        else
            ++failed;
    }
    if (failed)
        std::printf("%d start-up runs failed and are left out\n", failed);
    const double mReal = median(real), mBare = median(bare);
    std::printf("Start-up to first paint (median of %zu runs)\n", real.size());
    std::printf("  %-28s %9.1f ms\n", "bare window with one button", mBare);
    std::printf("  %-28s %9.1f ms\n", "textbook title page", mReal);
    std::printf("  %-28s %9.2f    (target 1.30 or less)\n\n", "ratio", mReal / mBare);

    QApplication a(argc, argv);
    app::prepareApplication(a);
    app::Registry r;
    app::registerAllPages(r);
    {
        // The process's one-time costs (the first window, opening each font face) belong to start-up,
        // measured above; a scratch window pays them here.
        QWidget scratch;
        scratch.resize(200, 100);
        for (const char* family : {"MS Sans Serif", "Times New Roman"})
            for (unsigned style : {unsigned(page::Regular), unsigned(page::Bold), unsigned(page::Italic),
                                   unsigned(page::Bold | page::Italic)}) {
                auto* l = new page::Label(&scratch);
                l->setFont(page::qtFont(page::Font{QString::fromLatin1(family), 12, style}));
                l->setText(QStringLiteral("Зорелинка"));
            }
        scratch.show();
        scratch.repaint();
        QCoreApplication::processEvents();
    }
    std::vector<std::pair<QString, double>> shows;
    for (const QString& name : r.names()) {
        QElapsedTimer t;
        t.start();
        page::PageWindow* p = r.show(name);
        p->repaint();
        QCoreApplication::processEvents();
        shows.emplace_back(name, double(t.nsecsElapsed()) / 1e6);
    }
    std::vector<double> times;
    std::printf("First show of each page (creation and first paint)\n");
    for (const auto& [name, ms] : shows) {
        std::printf("  %-32s %7.2f ms%s\n", qPrintable(name), ms, ms > 16.0 ? "   over 16 ms" : "");
        times.push_back(ms);
    }
    std::printf("  %-32s %7.2f ms\n", "median", median(times));
    std::printf("  %-32s %7.2f ms   (target 16 ms or less)\n\n", "maximum", *std::max_element(times.begin(), times.end()));
    std::printf("Resident memory with all %d pages made: %.1f MB (target 150 MB or less)\n",
                r.createdCount(), double(residentKb()) / 1024.0);
    return 0;
}
