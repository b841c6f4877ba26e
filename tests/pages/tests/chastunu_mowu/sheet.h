#pragma once
// One sheet of the parts-of-speech tests opened in a fresh textbook, with short ways to act on it.
#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

namespace testing {

class Sheet {
public:
    explicit Sheet(const QString& name) : r_(textbook()), p_(open(*r_, name)) {}
    QWidget* operator[](const QString& id) const { return find(p_, id); }
    page::PageWindow* page() const { return p_; }
    app::Registry& registry() const { return *r_; }
    void type(const QString& box, const QString& text) const { testing::type((*this)[box], text); }
    void click(const QString& id) const { testing::click((*this)[id]); }
    std::uint32_t colour(const QString& box) const { return backOf(p_, box); }
    bool shown(const QString& id) const { return (*this)[id]->isVisible(); }
    bool enabled(const QString& id) const { return (*this)[id]->isEnabled(); }
    int score() const { return exercise::Score::of(*p_).value(); }
    QString caption(const QString& id) const { return page::captionOf((*this)[id]); }

    // Types the text into the box, presses the check and gives the colour it paints the box.
    std::uint32_t checked(const QString& box, const QString& text, const QString& button) const
    {
        type(box, text);
        click(button);
        return colour(box);
    }

    // Chooses each option and tells whether every one shows its "правильно" label.
    bool allRight(const QStringList& options, const QStringList& labels) const
    {
        bool ok = true;
        for (int i = 0; i < options.size(); ++i) {
            click(options[i]);
            const bool right = shown(labels[i]) && exercise::saysRight((*this)[labels[i]]);
            if (!right)
                qWarning("%s does not say right", qPrintable(labels[i]));
            ok = ok && right;
        }
        return ok;
    }

private:
    std::unique_ptr<app::Registry> r_;
    page::PageWindow* p_;
};

constexpr std::uint32_t kWhite = 0x00FFFFFF;

} // namespace testing
