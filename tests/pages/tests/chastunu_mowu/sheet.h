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

private:
    std::unique_ptr<app::Registry> r_;
    page::PageWindow* p_;
};

constexpr std::uint32_t kWhite = 0x00FFFFFF;

} // namespace testing
