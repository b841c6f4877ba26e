#pragma once
// Working a test sheet of the textbook as the pupil does: opened through its menu, options
// chosen, boxes typed into, buttons pressed; and what the sheet then shows.
#include <QLineEdit>

#include "exercise/score.h"
#include "page/units.h"
#include "tests/support.h"

namespace testing {

// A box's state: "g" green, "r" red, "w" white; upper case while enabled.
inline QChar state(QLineEdit* b)
{
    const std::uint32_t c = page::backOf(b);
    const QChar ch = c == page::kRight ? u'g' : c == page::kWrong ? u'r' : c == 0x00FFFFFFu ? u'w' : u'?';
    return b->isEnabled() ? ch.toUpper() : ch;
}

struct Sheet {
    std::unique_ptr<app::Registry> book = textbook();
    page::PageWindow* page = nullptr;

    // The sheet shown from its section page, through the exercises link and its menu's label.
    Sheet(const QString& section, const QString& exercises, const QString& menu, const QString& variant)
    {
        book->show(section);
        click(find(book->shown(), exercises));
        if (book->shown()->name() == menu)
            click(find(book->shown(), variant));
        page = book->shown();
    }

    QWidget* at(const QString& id) const { return find(page, id); }
    QLineEdit* box(const QString& id) const { return qobject_cast<QLineEdit*>(at(id)); }
    QLineEdit* box(int n) const { return box(QStringLiteral("Text%1").arg(n)); }

    void choose(int set, int index) const { click(at(QStringLiteral("Option%1(%2)").arg(set).arg(index))); }
    void press(const QString& id) const { click(at(id)); }
    void write(int n, const QString& text) const { type(box(n), text); }
    void mark(std::initializer_list<int> boxes) const
    {
        for (int n : boxes)
            write(n, QStringLiteral("+"));
    }

    int score() const { return exercise::Score::of(*page).value(); }
    QString caption(const QString& id) const { return page::captionOf(at(id)); }
    std::uint32_t back(int n) const { return page::backOf(box(n)); }
    bool shows(const QString& id) const { return at(id)->isVisible(); }
    // The states of boxes Text<first> to Text<last>, one letter each.
    QString states(int first, int last) const
    {
        QString out;
        for (int n = first; n <= last; ++n)
            out += state(box(n));
        return out;
    }
};

} // namespace testing
