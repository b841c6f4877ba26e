#pragma once
// Answering a test sheet of the textbook the way the pupil does: options chosen, boxes ticked,
// texts typed, buttons pressed; and what the sheet keeps hidden, its score.
#include <QLineEdit>

#include "exercise/score.h"
#include "page/units.h"
#include "tests/support.h"

namespace testing {

struct Sheet {
    std::unique_ptr<app::Registry> textbook;
    page::PageWindow* page = nullptr;

    explicit Sheet(const QString& name) : textbook(testing::textbook()), page(textbook->show(name)) {}

    QWidget* at(const QString& id) const { return find(page, id); }
    void press(const QString& id) const { click(at(id)); }
    // Types into the box, "<" for Backspace.
    void typeInto(const QString& id, const QString& keys) const
    {
        for (const QChar c : keys)
            c == u'<' ? backspace(at(id)) : type(at(id), QString(c));
    }
    int score() const { return exercise::Score::of(*page).value(); }
    bool shows(const QString& id) const { return at(id)->isVisible(); }
    bool enabled(const QString& id) const { return at(id)->isEnabled(); }
    std::uint32_t colour(const QString& id) const { return page::backOf(at(id)); }
    QString caption(const QString& id) const { return page::captionOf(at(id)); }
    // Leaves the sheet by a button and comes back by the given way.
    void leaveAndReturn(const QString& button, const QStringList& way) const
    {
        press(button);
        for (const QString& id : way)
            if (QWidget* w = find(textbook->shown(), id))
                click(w);
    }
};

} // namespace testing
