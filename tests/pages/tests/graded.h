#pragma once
// Driving a graded test sheet of the textbook: choices, marks and answers given as real clicks and
// keys, and what the graded check shows.
#include <QAbstractButton>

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

inline void choose(page::PageWindow* p, const QString& option) { click(find(p, option)); }

inline void answer(page::PageWindow* p, const QString& box, const QString& text) { type(find(p, box), text); }

inline int scoreOf(page::PageWindow* p) { return exercise::Score::of(*p).value(); }

inline bool shown(page::PageWindow* p, const QString& id) { return find(p, id)->isVisible(); }

// Presses the graded check and returns what its result panel shows, "score/grade".
inline QString check(page::PageWindow* p, const QString& button, const QString& scoreBox, const QString& gradeBox)
{
    click(find(p, button));
    return page::captionOf(find(p, scoreBox)) + u'/' + page::captionOf(find(p, gradeBox));
}

} // namespace testing
