#pragma once
#include <QHash>
#include <QSet>
#include <QWidget>
#include <utility>
#include <vector>
#include "page/desc.h"

namespace page {

class PageWindow;
class ScrollBar;
class Frame;

// What a page needs of the textbook around it: following a link, and the end of the run.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void follow(PageWindow& from, const QString& target) = 0;
    virtual void closed(PageWindow& page) = 0;
};

// One page of the textbook: a top-level window built from its description.
class PageWindow : public QWidget {
    Q_OBJECT
public:
    PageWindow(const PageDesc& desc, Navigator* navigator);

    QString name() const { return objectName(); }

    // The control with this id ("Command1", "Option3(0)"), or null.
    template <class T = QWidget>
    T* control(const QString& id) const
    {
        QWidget* w = controls_.value(id, nullptr);
        return w ? qobject_cast<T*>(w) : findChild<T*>(id);
    }

    // Hides this page and shows the target, as a navigation link does.
    void follow(const QString& target);

    // Hides the page and gives its window's drawing surface back to the system; the page and
    // all its state stay, and its next show makes a new surface where the window was.
    void conceal();

    // Whether a click on the control follows a navigation link.
    bool isLink(const QWidget* control) const { return links_.contains(control); }

protected:
    void closeEvent(QCloseEvent* e) override;
    // Tab and Backtab: the control the focus moves to is brought into view.
    bool focusNextPrevChild(bool next) override;

private:
    void build(const PageDesc& d, int parent, QWidget* into);
    void bringIntoView(QWidget* control);

    Navigator* navigator_;
    QHash<QString, QWidget*> controls_;
    QSet<const QWidget*> links_;
    std::vector<std::pair<ScrollBar*, Frame*>> scrolls_;  // each bar with the frame it moves
};

} // namespace page
