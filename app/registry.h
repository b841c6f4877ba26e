#pragma once
// The page registry: every page of the textbook by name, each created on its first show and
// kept, hidden or shown, until the run ends. Exactly one page is shown at a time.
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "page/pagewindow.h"

namespace app {

class Registry : public QObject, public page::Navigator {
    Q_OBJECT
public:
    using Factory = std::function<page::PageDesc()>;

    Registry();
    ~Registry() override;

    void add(const QString& name, Factory make);
    bool contains(const QString& name) const { return factories_.contains(name); }
    QStringList names() const { return order_; }
    // The design description of a registered page.
    page::PageDesc describe(const QString& name) const { return factories_.value(name)(); }

    // Creates the page on its first show, then shows it as it was left. Null for a page not
    // in the registry.
    page::PageWindow* show(const QString& name);
    // The page if it has been created, else null.
    page::PageWindow* page(const QString& name) const;
    page::PageWindow* shown() const { return shown_; }
    int createdCount() const { return int(pages_.size()); }

    void follow(page::PageWindow& from, const QString& target) override;
    void closed(page::PageWindow& page) override;

signals:
    // The pupil closed the shown page's window: the run ends.
    void finished();

private:
    QHash<QString, Factory> factories_;
    QStringList order_;
    QHash<QString, page::PageWindow*> pages_;
    page::PageWindow* shown_ = nullptr;
};

// Every page of the textbook.
void registerAllPages(Registry& r);

} // namespace app
