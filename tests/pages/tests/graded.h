#pragma once
// Driving a graded test sheet of the textbook: choices, marks and answers given as real clicks and
// keys, and what the graded check shows.
#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>

#include "exercise/score.h"
#include "tests/exercise/boxes.h"

namespace testing {

// The sheet shown from a fresh textbook, as its menu would show it.
inline page::PageWindow* sheet(app::Registry& r, const QString& name)
{
    page::PageWindow* p = r.show(name);
    if (p && !QTest::qWaitForWindowExposed(p))
        qWarning("page %s not exposed", qPrintable(name));
    return p;
}

// Scrolls the sheet, as the pupil does, until the control stands in the upper part of the window.
inline void reveal(page::PageWindow* p, QWidget* w)
{
    auto* bar = p->control<QScrollBar>(QStringLiteral("VScroll1"));
    QWidget* frame = p->control(QStringLiteral("Frame1"));
    if (!bar || !frame || !w || !frame->isAncestorOf(w))
        return;
    const int top = w->mapTo(frame, QPoint(0, 0)).y() * page::kTwipsPerPixel;
    bar->setValue(std::clamp(top - 1500, 0, bar->maximum()));
}

inline void press(page::PageWindow* p, const QString& id)
{
    QWidget* w = find(p, id);
    reveal(p, w);
    click(w);
}

inline void choose(page::PageWindow* p, const QString& option) { press(p, option); }

inline void answer(page::PageWindow* p, const QString& box, const QString& text)
{
    QWidget* w = find(p, box);
    reveal(p, w);
    type(w, text);
}

// Runs the steps of run() (boxes.h), each on its box scrolled into view.
inline void perform(page::PageWindow* p, const QString& steps)
{
    for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts)) {
        reveal(p, box(p, s.left(s.indexOf(QRegularExpression(QStringLiteral("[:=~]")))).toInt()));
        run(p, s);
    }
}

inline int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

inline bool shown(page::PageWindow* p, const QString& id) { return find(p, id)->isVisible(); }

// Presses the graded check and returns what its result panel shows, "score/grade".
inline QString check(page::PageWindow* p, const QString& button, const QString& scoreBox, const QString& gradeBox)
{
    press(p, button);
    return page::captionOf(find(p, scoreBox)) + u'/' + page::captionOf(find(p, gradeBox));
}

} // namespace testing
