#pragma once
// Steps on a test sheet beyond typing and clicking: keys with Backspace among them, and leaving
// the sheet to come back to it by another way.
#include "tests/pages/tests/chastunu_mowu/sheet.h"

namespace testing {

// Types the keys into the box one by one, "<" for Backspace.
inline void keys(const Sheet& s, const QString& box, const QString& keys)
{
    for (const QChar c : keys)
        c == u'<' ? backspace(s[box]) : s.type(box, QString(c));
}

// Clicks the controls in turn.
inline void clickAll(const Sheet& s, const QStringList& ids)
{
    for (const QString& id : ids)
        s.click(id);
}

// Leaves the sheet by one of its buttons and follows the way back, a control on each page shown.
inline void leaveAndReturn(const Sheet& s, const QString& button, const QStringList& way)
{
    s.click(button);
    for (const QString& id : way)
        if (QWidget* w = find(s.registry().shown(), id))
            click(w);
}

} // namespace testing
