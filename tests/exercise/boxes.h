#pragma once
// Driving the answer boxes of a page: keys typed, steps typed, pasted or cleared, and a picture of
// the boxes' colours and locks to compare.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <vector>

#include "page/units.h"
#include "tests/support.h"

namespace testing {

inline QLineEdit* box(page::PageWindow* p, int n)
{
    return qobject_cast<QLineEdit*>(find(p, QStringLiteral("Text%1").arg(n)));
}

// Types the keys into the box one by one, "<" for Backspace.
inline void keys(QWidget* box, const QString& keys)
{
    for (const QChar c : keys)
        c == u'<' ? backspace(box) : type(box, QString(c));
}

// Runs steps parted by blanks, each on box n: "n:keys" types the keys one by one ("<" for
// Backspace), "n=text" pastes the text in one change ("_" for a blank), "n~" clears the box with
// one deletion.
inline void run(page::PageWindow* p, const QString& steps)
{
    for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype at = s.indexOf(QRegularExpression(QStringLiteral("[:=~]")));
        QLineEdit* b = box(p, s.left(at).toInt());
        const QChar how = s.at(at);
        const QString rest = s.mid(at + 1);
        if (how == u':') {
            keys(b, rest);
        } else if (how == u'=') {
            QApplication::clipboard()->setText(QString(rest).replace(u'_', u' '));
            b->setFocus();
            QTest::keyClick(b, Qt::Key_End);
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        } else {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(b, Qt::Key_Delete);
        }
    }
}

// A box's state: "g" green, "r" red, "w" white, "?" another colour; upper case while the box is
// enabled.
inline QChar state(const QLineEdit* b)
{
    const std::uint32_t c = page::backOf(b);
    const QChar ch = c == page::kRight ? u'g' : c == page::kWrong ? u'r' : c == 0x00FFFFFFu ? u'w' : u'?';
    return b->isEnabled() ? ch.toUpper() : ch;
}

// The boxes by state, a group of letters per row.
inline QString picture(page::PageWindow* p, const std::vector<std::vector<int>>& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        QString r;
        for (int n : row)
            r += state(box(p, n));
        out << r;
    }
    return out.join(u' ');
}

} // namespace testing
