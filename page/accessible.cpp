#include "page/accessible.h"
#include "page/controls.h"
#include "page/pagewindow.h"
#include <QAccessibleWidget>

namespace page {

namespace {

bool isLink(const QWidget* control)
{
    const auto* page = qobject_cast<const PageWindow*>(control->window());
    return page && page->isLink(control);
}

// A click as the mouse gives it: only on a control the pupil could click.
bool clickable(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

// Labels and pictures: static text, a graphic, or a link; those that take a click can be pressed,
// and a link's press follows it.
class Clickable : public QAccessibleWidget {
public:
    explicit Clickable(QWidget* w) : QAccessibleWidget(w) {}

    // Asked each time: an interface may be made while its page is still being built.
    QAccessible::Role role() const override { return isLink(widget()) ? QAccessible::Link : ownRole(); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (takesClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && takesClicks()) {
            if (clickable(widget()))
                click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }

protected:
    virtual QAccessible::Role ownRole() const = 0;
    virtual bool takesClicks() const = 0;
    virtual void click() = 0;
};

class LabelInterface : public Clickable {
public:
    explicit LabelInterface(Label* l) : Clickable(l) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spokenCaption(label(), label()->text());
        return QAccessibleWidget::text(t);
    }

protected:
    QAccessible::Role ownRole() const override { return QAccessible::StaticText; }
    bool takesClicks() const override { return label()->isClickable(); }
    void click() override { label()->click(); }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// The arrows of a page chain have no caption; they are named for where they lead.
QString arrowName(const QString& asset)
{
    if (asset.startsWith(QLatin1String("arrow_back")))
        return QStringLiteral("Назад");
    if (asset.startsWith(QLatin1String("arrow_next")))
        return QStringLiteral("Далі");
    return {};
}

class ImageInterface : public Clickable {
public:
    explicit ImageInterface(Image* i) : Clickable(i) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return image()->isText() ? image()->plainText() : arrowName(image()->picture());
        return QAccessibleWidget::text(t);
    }

protected:
    QAccessible::Role ownRole() const override { return image()->isText() ? QAccessible::StaticText : QAccessible::Graphic; }
    bool takesClicks() const override { return image()->isClickable(); }
    void click() override { image()->click(); }

private:
    Image* image() const { return static_cast<Image*>(widget()); }
};

class FrameInterface : public QAccessibleWidget {
public:
    explicit FrameInterface(Frame* f) : QAccessibleWidget(f, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spokenCaption(widget(), static_cast<Frame*>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("page::Label"))
        return new LabelInterface(static_cast<Label*>(object));
    if (className == QLatin1String("page::Image"))
        return new ImageInterface(static_cast<Image*>(object));
    if (className == QLatin1String("page::Frame"))
        return new FrameInterface(static_cast<Frame*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

QString spokenCaption(const QWidget* control, const QString& caption)
{
    const QString said = caption.simplified();
    return said == control->objectName() ? QString() : said;
}

} // namespace page
