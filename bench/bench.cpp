// The textbook's benchmark: start-up to the title page's first paint against a bare window,
// every page's first show, and resident memory with every page made. It prints; it judges nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/registry.h"
#include "app/startup.h"
#include "page/controls.h"
#include "page/fonts.h"

namespace {

// Ends the process once the first paint of the window (any of its controls) is done.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }
private:
    bool done_ = false;
};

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

int startBare(int argc, char** argv)
{
    QApplication a(argc, argv);
    QWidget w;
    w.resize(622, 398);
    QPushButton b(QStringLiteral("Зміст"), &w);
    b.move(432, 368);
    FirstPaint watch;
    a.installEventFilter(&watch);
    w.show();
    return a.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

double timeChild(const QString& self, const QString& mode)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(self, {mode});
    p.waitForStarted();
    while (!p.canReadLine() && p.state() != QProcess::NotRunning)
        p.waitForReadyRead(5000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(5000);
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
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return startBare(argc, argv);

    const QString self = QString::fromLocal8Bit(argv[0]);
    std::vector<double> real, bare;
    for (int i = 0; i < 11; ++i) {
        bare.push_back(timeChild(self, QStringLiteral("--bare")));
        real.push_back(timeChild(self, QStringLiteral("--textbook")));
    }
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
        // The process's one-time costs (the first window, font loading) belong to start-up,
        // measured above; a scratch window pays them here.
        QWidget scratch;
        scratch.resize(200, 100);
        for (const char* family : {"MS Sans Serif", "Times New Roman", "Arial"})
            for (unsigned style : {unsigned(page::Regular), unsigned(page::Bold | page::Italic)}) {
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
