#pragma once
// Driving the answer boxes of a test fixture: steps typed, pasted or cleared, and a picture of the
// boxes' colours and locks to compare.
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
            for (const QChar c : rest)
                c == u'<' ? backspace(b) : type(b, QString(c));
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

// The boxes by state, a group of letters per row: "g" green, "r" red, "w" white, "?" another
// colour; upper case while the box is enabled.
inline QString picture(page::PageWindow* p, const std::vector<std::vector<int>>& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        QString r;
        for (int n : row) {
            const std::uint32_t c = page::backOf(box(p, n));
            const QChar ch = c == page::kRight ? u'g' : c == page::kWrong ? u'r' : c == 0x00FFFFFFu ? u'w' : u'?';
            r += box(p, n)->isEnabled() ? ch.toUpper() : ch;
        }
        out << r;
    }
    return out.join(u' ');
}

} // namespace testing
