#pragma once
// Working a test sheet of the textbook as the pupil does: opened by name or through its menu,
// options and check boxes chosen, boxes typed into, buttons pressed; and what the sheet then shows.
#include <QLineEdit>
#include <initializer_list>

#include "exercise/exercise.h"
#include "exercise/score.h"
#include "page/units.h"
#include "tests/exercise/boxes.h"
#include "tests/support.h"

namespace testing {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

// The id of an option of a set: option(3, 0) is "Option3(0)".
inline QString option(int set, int index) { return QStringLiteral("Option%1(%2)").arg(set).arg(index); }

class Sheet {
public:
    // The page opened by name in a fresh textbook.
    explicit Sheet(const QString& name) : book_(textbook()), page_(open(*book_, name)) {}

    // The sheet shown from its section page through the exercises link and, when given, the
    // menu's label for it.
    Sheet(const QString& section, const QString& exercises, const QString& variant = {}) : book_(textbook())
    {
        book_->show(section);
        click(find(book_->shown(), exercises));
        menu_ = book_->shown();
        if (!variant.isEmpty())
            click(find(menu_, variant));
        page_ = book_->shown();
    }

    app::Registry& book() const { return *book_; }
    page::PageWindow* page() const { return page_; }
    // The menu the exercises link led to.
    page::PageWindow* menu() const { return menu_; }

    QWidget* operator[](const QString& id) const { return find(page_, id); }
    QLineEdit* box(int n) const { return testing::box(page_, n); }

    // Clicks the control: an option, a check box, a button, a link.
    void press(const QString& id) const { click((*this)[id]); }
    void pressAll(const QStringList& ids) const
    {
        for (const QString& id : ids)
            press(id);
    }
    void type(const QString& box, const QString& text) const { testing::type((*this)[box], text); }
    void type(int n, const QString& text) const { testing::type(box(n), text); }
    // Types the keys one by one, "<" for Backspace.
    void keys(const QString& box, const QString& keys) const { testing::keys((*this)[box], keys); }
    // Marks each box with a "+".
    void mark(std::initializer_list<int> boxes) const
    {
        for (int n : boxes)
            type(n, QStringLiteral("+"));
    }
    // Runs the steps of run() (boxes.h).
    void run(const QString& steps) const { testing::run(page_, steps); }
    // Leaves the sheet by one of its buttons and follows the way back, a control on each page shown.
    void leaveAndReturn(const QString& button, const QStringList& way) const
    {
        press(button);
        for (const QString& id : way)
            if (QWidget* w = find(book_->shown(), id))
                click(w);
    }

    int score() const { return exercise::Score::of(*page_).value(); }
    QString caption(const QString& id) const { return page::captionOf((*this)[id]); }
    std::uint32_t colour(const QString& box) const { return backOf(page_, box); }
    std::uint32_t colour(int n) const { return page::backOf(box(n)); }
    bool shown(const QString& id) const { return (*this)[id]->isVisible(); }
    // Which of a verdict pair is shown: "p" the right label, "n" the wrong one, "pn" both, "-" neither.
    QString verdict(const QString& right, const QString& wrong) const
    {
        const QString out = QString(shown(right) ? QStringLiteral("p") : QString()) +
                            (shown(wrong) ? QStringLiteral("n") : QString());
        return out.isEmpty() ? QStringLiteral("-") : out;
    }
    bool enabled(const QString& id) const { return (*this)[id]->isEnabled(); }
    // The states of boxes Text<first> to Text<last>, one letter each (boxes.h).
    QString states(int first, int last) const
    {
        QString out;
        for (int n = first; n <= last; ++n)
            out += state(box(n));
        return out;
    }

    // Presses the graded check and returns what its result panel shows, "score/grade".
    QString check(const QString& button, const QString& scoreBox, const QString& gradeBox) const
    {
        press(button);
        return caption(scoreBox) + u'/' + caption(gradeBox);
    }

    // Types the text into the box, presses the check and gives the colour it paints the box.
    std::uint32_t checked(const QString& box, const QString& text, const QString& button) const
    {
        type(box, text);
        press(button);
        return colour(box);
    }

    // Chooses each option and tells whether every one shows its "правильно" label.
    bool allRight(const QStringList& options, const QStringList& labels) const
    {
        bool ok = true;
        for (int i = 0; i < options.size(); ++i) {
            press(options[i]);
            const bool right = shown(labels[i]) && exercise::saysRight((*this)[labels[i]]);
            if (!right)
                qWarning("%s does not say right", qPrintable(labels[i]));
            ok = ok && right;
        }
        return ok;
    }

private:
    std::unique_ptr<app::Registry> book_;
    page::PageWindow* page_ = nullptr;
    page::PageWindow* menu_ = nullptr;
};

} // namespace testing
