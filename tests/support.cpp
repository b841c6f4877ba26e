#include "tests/support.h"
#include "app/startup.h"
#include <QApplication>

namespace testing {

std::unique_ptr<app::Registry> textbook()
{
    static bool prepared = false;
    if (!prepared) {
        app::prepareApplication(*qApp);
        prepared = true;
    }
    auto r = std::make_unique<app::Registry>();
    app::registerAllPages(*r);
    return r;
}

void clickAt(QWidget* w, QPoint at)
{
    QWidget* target = w;
    if (QWidget* child = w->childAt(at)) {
        at = child->mapFrom(w, at);
        target = child;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void click(QWidget* w) { clickAt(w, w->rect().center()); }

QWidget* find(page::PageWindow* p, const QString& id)
{
    QWidget* w = p ? p->control(id) : nullptr;
    if (!w)
        qWarning("no control %s on page %s", qPrintable(id), p ? qPrintable(p->name()) : "(none)");
    return w;
}

QStringList visiblePages(const app::Registry& r)
{
    QStringList out;
    for (const QString& n : r.names())
        if (page::PageWindow* p = r.page(n); p && p->isVisible())
            out << n;
    return out;
}

} // namespace testing
