#pragma once
// Typing into the crosswords' letter cells as a pupil does, and reading their colours.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "page/pagewindow.h"
#include "page/units.h"

namespace testing {

// Clears the box and types the text key by key.
inline void type(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

inline QLineEdit* box(page::PageWindow* p, const QString& id)
{
    auto* b = p ? p->control<QLineEdit>(id) : nullptr;
    if (!b)
        qWarning("no text box %s", qPrintable(id));
    return b;
}

inline std::uint32_t baseOf(const QLineEdit* b) { return page::toBgr(b->palette().color(QPalette::Base)); }
inline std::uint32_t textOf(const QLineEdit* b) { return page::toBgr(b->palette().color(QPalette::Text)); }

} // namespace testing
