#pragma once
// A page chain: pages of one kind in a fixed order, walked with a back arrow to the page before
// and a next arrow to the page after. The first page has no back arrow, the last no next arrow.
#include <QStringList>

#include "page/desc.h"

namespace page {

// Where an arrow stands in its button bar, in twips, and its control's name.
struct ArrowPlace {
    QString name;
    int left = 0, top = 0, width = 0, height = 0;
};

class Chain {
public:
    explicit Chain(QStringList pages) : pages_(std::move(pages)) {}

    const QStringList& pages() const { return pages_; }
    bool contains(const QString& page) const { return pages_.contains(page); }
    // The page before or after this one; empty at either end of the chain.
    QString before(const QString& page) const;
    QString after(const QString& page) const;

    // Puts the page's arrows into its button bar: the red left arrow linked to the page before,
    // the red right arrow linked to the page after, each only where there is such a page.
    void arrows(ControlRef bar, const QString& page, const ArrowPlace& back, const ArrowPlace& next) const;

private:
    QStringList pages_;
};

} // namespace page
