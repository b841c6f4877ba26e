#include "app/registry.h"
#include <QGuiApplication>

namespace app {

namespace {

// The headless platforms keep no stack of windows to raise one in, and say so at every try.
bool platformRaises()
{
    static const bool raises = [] {
        const QString p = QGuiApplication::platformName();
        return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
    }();
    return raises;
}

} // namespace

Registry::Registry() = default;

Registry::~Registry()
{
    for (page::PageWindow* p : std::as_const(pages_))
        delete p;
}

void Registry::add(const QString& name, Factory make)
{
    if (!factories_.contains(name))
        order_.append(name);
    factories_.insert(name, std::move(make));
}

page::PageWindow* Registry::page(const QString& name) const { return pages_.value(name, nullptr); }

page::PageWindow* Registry::show(const QString& name)
{
    page::PageWindow* p = pages_.value(name, nullptr);
    if (!p) {
        auto it = factories_.constFind(name);
        if (it == factories_.constEnd())
            return nullptr;
        p = new page::PageWindow((*it)(), this);
        pages_.insert(name, p);
    }
    if (shown_ && shown_ != p)
        shown_->conceal();
    shown_ = p;
    p->show();
    if (platformRaises())
        p->raise();
    p->activateWindow();
    return p;
}

void Registry::follow(page::PageWindow& from, const QString& target)
{
    // A link acts only from the page on view, and only towards a page the textbook holds.
    if (&from != shown_ || !factories_.contains(target) || target == from.name())
        return;
    show(target);
}

void Registry::closed(page::PageWindow& page)
{
    if (&page == shown_)
        emit finished();
}

} // namespace app
