// A seeded random walk from every page of the textbook: clicks on every kind of control (links
// too, so the walk travels), typing of every sort of text, long pastes, clears, scroll bar actions,
// keys to the focused control, and a screen reader's default action on a control. After each event exactly one page is shown and no score has
// left 0..60. Each page's walk is bounded in events and in time.
//
// A failure prints the seed and the events that led to it; the same walk is repeated with
//   ZORELYNKA_SEED=<seed> ./pages.test_random_events randomWalk:<page>
#include "tests/support.h"
#include "exercise/score.h"
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <csignal>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define ZORELYNKA_SANITIZED 1
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int kEventsPerPage = 150, kLeastEvents = 5;
constexpr qint64 kAllPagesMs = 20000;  // shared out among the pages' walks

// The walk so far, written out should the process die during it.
std::string trailText;

void writeTrail()
{
    static bool written = false;
    if (std::exchange(written, true))
        return;
    const std::string out = "\nThe random walk up to the fault, " + trailText;
    (void)!::write(2, out.data(), out.size());
}

struct sigaction previous[32];

void onFatalSignal(int sig)
{
    writeTrail();
    sigaction(sig, &previous[sig], nullptr);
    raise(sig);
}

class TrailOnDeath {
public:
    TrailOnDeath()
    {
        for (int sig : kSignals) {
            struct sigaction a {};
            a.sa_handler = onFatalSignal;
            sigemptyset(&a.sa_mask);
            sigaction(sig, &a, &previous[sig]);
        }
#ifdef ZORELYNKA_SANITIZED
        __sanitizer_set_death_callback(writeTrail);
#endif
    }
    ~TrailOnDeath()
    {
        for (int sig : kSignals)
            sigaction(sig, &previous[sig], nullptr);
#ifdef ZORELYNKA_SANITIZED
        __sanitizer_set_death_callback(nullptr);
#endif
    }

private:
    static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
};

// A stable hash of a page's name, so that each page's walk depends on the seed and the page alone.
quint64 nameHash(const QString& s)
{
    quint64 h = 1469598103934665603ull;
    for (const QChar c : s)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

// The seed given to repeat a walk, if any.
std::optional<quint64> givenSeed()
{
    bool ok = false;
    const quint64 given = qEnvironmentVariable("ZORELYNKA_SEED").toULongLong(&ok);
    return ok ? std::optional(given) : std::nullopt;
}

quint64 seed()
{
    static const quint64 s = givenSeed().value_or(QRandomGenerator::system()->generate64());
    return s;
}

// What a pupil may type: one sort of text each.
const QStringList& textSorts()
{
    static const QStringList sorts = {
        u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ'’"_s,
        u"abcdefghijklmnopqrstuvwxyzABCXYZ"_s,
        u"0123456789"_s,
        u"+"_s,
        u" "_s,
        u"😀👍🏽🇺🇦"_s,
        u"\u0306\u0301\u0308"_s,             // combining marks
        u"שלוםمرحبا\u200f\u202e"_s,          // right-to-left text and marks
        u"\u0001\u0008\t\r\n\u001b\u007f\u200b\ufeff"_s,  // control characters
    };
    return sorts;
}

// The text as the trail shows it: what cannot be read is written as its code point.
QString printable(const QString& s, qsizetype most = 24)
{
    QString out;
    const QList<uint> points = s.left(most).toUcs4();
    for (const uint c : points) {
        if (QChar::isPrint(char32_t(c)) && c < 0x2000)
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        else
            out += u"U+"_s + QString::number(c, 16).toUpper().rightJustified(4, u'0');
    }
    return s.size() > most ? out + u"…"_s : out;
}

class Walk {
public:
    Walk(const QString& start, quint64 seed) : book_(testing::textbook()), rng_(seed)
    {
        note(u"show "_s + start);
        book_->show(start);
    }

    // One random event and the checks after it; false with the reason when a check fails.
    bool step(QString* why)
    {
        page::PageWindow* p = book_->shown();
        if (p != lastPage_) {
            lastPage_ = p;
            trailText += "   on " + (p ? p->name() : u"(none)"_s).toStdString() + '\n';
        }
        if (p) {
            const int pick = int(rng_.bounded(100));
            if (pick < 40)
                clickSomething(p);
            else if (pick < 58)
                typeSomething(p);
            else if (pick < 62)
                paste(p);
            else if (pick < 66)
                clear(p);
            else if (pick < 82)
                scroll(p);
            else if (pick < 86)
                assist(p);
            else
                key(p);
        }
        QCoreApplication::processEvents();
        return holds(why);
    }

    QString trail() const { return QString::fromStdString(trailText); }

private:
    void note(const QString& event)
    {
        trailText += std::to_string(++events_) + ' ' + event.toStdString() + '\n';
    }

    // The page's visible controls of a kind in design order; with a window, only those that
    // reach into it.
    QList<QWidget*> controls(page::PageWindow* p, bool (*which)(QWidget*) = nullptr, QRect window = {}) const
    {
        QList<QWidget*> out;
        for (QWidget* w : p->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && p->control(w->objectName()) == w && w->isVisible() && (!which || which(w))
                && (window.isNull() || window.intersects(QRect(w->mapTo(p, QPoint(0, 0)), w->size()))))
                out << w;
        return out;
    }

    template <class T>
    T* any(const QList<T*>& list)
    {
        return list.isEmpty() ? nullptr : list[qsizetype(rng_.bounded(quint32(list.size())))];
    }

    // A left click at a point of a control on view, delivered to whatever lies in front there.
    void clickSomething(page::PageWindow* p)
    {
        const QRect window = p->rect();
        QWidget* w = any(controls(p, nullptr, window));
        if (!w)
            return;
        const QRect on = QRect(w->mapTo(p, QPoint(0, 0)), w->size()).intersected(window);
        const QPoint at(on.left() + int(rng_.bounded(quint32(on.width()))), on.top() + int(rng_.bounded(quint32(on.height()))));
        QWidget* front = p->childAt(at);
        QWidget* target = front ? front : p;
        note(u"click "_s + w->objectName() + (target == w ? QString() : u" (hits "_s + target->objectName() + u')'));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(p, at));
    }

    // The control the keys go to: the focused one, else the page.
    QWidget* keyTarget(page::PageWindow* p) const
    {
        QWidget* f = QApplication::focusWidget();
        if (f && f->window() == p)
            return f;
        return p->focusWidget() ? p->focusWidget() : p;
    }

    // The box typed into: the focused one, or one the pupil clicks into first.
    QWidget* boxToTypeInto(page::PageWindow* p)
    {
        if (qobject_cast<QLineEdit*>(keyTarget(p)) && rng_.bounded(4) != 0)
            return keyTarget(p);
        QWidget* box = any(controls(p, [](QWidget* w) { return qobject_cast<QLineEdit*>(w) != nullptr; }));
        if (box) {
            const QPoint at = box->mapTo(p, box->rect().center());
            if (p->rect().contains(at)) {
                QWidget* front = p->childAt(at);
                note(u"click into "_s + box->objectName() + (front == box || !front ? QString() : u" (hits "_s + front->objectName() + u')'));
                QTest::mouseClick(front ? front : p, Qt::LeftButton, Qt::NoModifier, (front ? front : p)->mapFrom(p, at));
            }
        }
        return keyTarget(p);
    }

    QString randomText(int length)
    {
        QString s;
        while (s.size() < length) {
            const QString& sort = textSorts()[qsizetype(rng_.bounded(quint32(textSorts().size())))];
            const int run = 1 + int(rng_.bounded(8));
            for (int i = 0; i < run; ++i) {
                qsizetype at = qsizetype(rng_.bounded(quint32(sort.size())));
                // A character outside the basic plane is typed whole.
                if (sort[at].isLowSurrogate() && at > 0)
                    --at;
                s += sort[at];
                if (sort[at].isHighSurrogate() && at + 1 < sort.size())
                    s += sort[at + 1];
            }
        }
        return s;
    }

    void typeSomething(page::PageWindow* p)
    {
        QWidget* to = boxToTypeInto(p);
        const QString text = randomText(1 + int(rng_.bounded(12)));
        note(u"type \""_s + printable(text) + u"\" into "_s + to->objectName());
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString one(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size())
                one += text[++i];
            const QChar c = one[0];
            const Qt::Key k = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, keyTarget(p), k, one, Qt::NoModifier);
        }
    }

    void paste(page::PageWindow* p)
    {
        QWidget* to = boxToTypeInto(p);
        const QString text = randomText(2000 + int(rng_.bounded(4000)));
        note(u"paste "_s + QString::number(text.size()) + u" characters into "_s + to->objectName());
        QApplication::clipboard()->setText(text);
        QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    }

    void clear(page::PageWindow* p)
    {
        QWidget* to = boxToTypeInto(p);
        note(u"clear "_s + to->objectName());
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(to, Qt::Key_Backspace);
    }

    void scroll(page::PageWindow* p)
    {
        auto* bar = static_cast<QAbstractSlider*>(
            any(controls(p, [](QWidget* w) { return qobject_cast<QAbstractSlider*>(w) != nullptr; })));
        if (!bar)
            return;
        static const std::pair<QAbstractSlider::SliderAction, const char*> actions[] = {
            {QAbstractSlider::SliderSingleStepAdd, "step down"}, {QAbstractSlider::SliderSingleStepSub, "step up"},
            {QAbstractSlider::SliderPageStepAdd, "page down"},   {QAbstractSlider::SliderPageStepSub, "page up"},
            {QAbstractSlider::SliderToMinimum, "to the top"},    {QAbstractSlider::SliderToMaximum, "to the foot"},
        };
        const quint32 pick = rng_.bounded(quint32(std::size(actions)) + 1);
        if (pick == std::size(actions)) {
            // The box dragged and let go.
            const int to = bar->minimum() + int(rng_.bounded(quint32(bar->maximum() - bar->minimum() + 1)));
            note(u"drag "_s + bar->objectName() + u" to "_s + QString::number(to));
            bar->setSliderDown(true);
            bar->setSliderPosition(to);
            bar->setSliderDown(false);
            return;
        }
        note(u"scroll "_s + bar->objectName() + u' ' + QLatin1String(actions[pick].second));
        bar->triggerAction(actions[pick].first);
    }

    void key(page::PageWindow* p)
    {
        static const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        } keys[] = {
            {Qt::Key_Tab, {}, "Tab"},           {Qt::Key_Backtab, {}, "Backtab"},
            {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Space, {}, "Space"},
            {Qt::Key_Return, {}, "Return"},     {Qt::Key_Enter, {}, "Enter"},
            {Qt::Key_Up, {}, "Up"},             {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Left, {}, "Left"},         {Qt::Key_Right, {}, "Right"},
            {Qt::Key_PageUp, {}, "PageUp"},     {Qt::Key_PageDown, {}, "PageDown"},
            {Qt::Key_Home, {}, "Home"},         {Qt::Key_End, {}, "End"},
            {Qt::Key_Escape, {}, "Escape"},     {Qt::Key_Delete, {}, "Delete"},
            {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        };
        const auto& k = keys[rng_.bounded(quint32(std::size(keys)))];
        QWidget* to = keyTarget(p);
        note(u"key "_s + QLatin1String(k.name) + u" to "_s + to->objectName());
        QTest::keyClick(to, k.key, k.modifiers);
    }

    // A screen reader reads a control out and does its default action, if it has one.
    void assist(page::PageWindow* p)
    {
        QWidget* w = any(controls(p));
        QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        if (!a)
            return;
        const QString said = a->text(QAccessible::Name);
        QAccessibleActionInterface* act = a->actionInterface();
        const QStringList actions = act ? act->actionNames() : QStringList();
        note(u"read \""_s + printable(said) + u"\" of "_s + w->objectName()
             + (actions.isEmpty() ? QString() : u", "_s + actions.first()));
        if (!actions.isEmpty())
            act->doAction(actions.first());
    }

    bool holds(QString* why) const
    {
        const QStringList shown = testing::visiblePages(*book_);
        if (shown.size() != 1) {
            *why = u"pages shown: "_s + (shown.isEmpty() ? u"none"_s : shown.join(u", "_s));
            return false;
        }
        for (const QString& name : book_->names()) {
            page::PageWindow* p = book_->page(name);
            if (!p)
                continue;
            for (const exercise::Score* s : p->findChildren<exercise::Score*>())
                if (s->value() < 0 || s->value() > exercise::Score::kMax) {
                    *why = u"score "_s + QString::number(s->value()) + u" on "_s + name;
                    return false;
                }
        }
        return true;
    }

    std::unique_ptr<app::Registry> book_;
    QRandomGenerator64 rng_;
    page::PageWindow* lastPage_ = nullptr;
    int events_ = 0;
};

} // namespace

class RandomEvents : public QObject {
    Q_OBJECT

    qint64 perPageMs_ = 0;

private slots:
    void initTestCase()
    {
        const qsizetype pages = testing::textbook()->names().size();
        // A walk repeated by its seed runs to its last event, however slow the build.
        perPageMs_ = givenSeed() ? std::numeric_limits<qint64>::max()
                                 : std::max<qint64>(50, kAllPagesMs / std::max<qsizetype>(1, pages));
        qInfo("seed %llu: repeat with ZORELYNKA_SEED=%llu", seed(), seed());
    }

    void randomWalk_data()
    {
        QTest::addColumn<QString>("start");
        for (const QString& name : testing::textbook()->names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void randomWalk()
    {
        QFETCH(QString, start);
        trailText = u"seed %1, walk from %2; repeat with\n  ZORELYNKA_SEED=%1 %3 randomWalk:%2\n"_s
                        .arg(seed())
                        .arg(start, QCoreApplication::applicationFilePath())
                        .toStdString();
        TrailOnDeath guard;
        // The page's first show counts against its time; a few events are made however slow it was.
        QElapsedTimer clock;
        clock.start();
        Walk walk(start, seed() ^ nameHash(start));
        for (int i = 0; i < kEventsPerPage && (i < kLeastEvents || clock.elapsed() < perPageMs_); ++i) {
            QString why;
            if (!walk.step(&why))
                QFAIL(qPrintable(why + u'\n' + walk.trail()));
        }
    }
};

QTEST_MAIN(RandomEvents)
#include "test_random_events.moc"
