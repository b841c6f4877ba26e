#include "exercise/threebuttons.h"
#include "exercise/look.h"
#include "exercise/score.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include <memory>

namespace exercise {

void bind(page::PageWindow& page, const ThreeButtons& set)
{
    std::vector<std::pair<QAbstractButton*, page::Label*>> members;
    for (const SingleButton& b : set.buttons)
        if (auto* button = page.control<QAbstractButton>(b.button))
            members.push_back({button, page.control<page::Label>(b.label)});
    Score* score = set.points > 0 ? &Score::of(page) : nullptr;
    // Whether the right button was chosen before is all its scoring needs to know.
    auto scored = std::make_shared<bool>(false);
    for (const auto& [button, label] : members) {
        const bool right = saysRight(label);
        QObject::connect(button, &QAbstractButton::toggled, button,
                         [button = button, label = label, right, members, score, scored, points = set.points](bool chosen) {
            if (!chosen)
                return;
            for (const auto& [other, otherLabel] : members)
                if (other != button)
                    other->setEnabled(false);
            if (label)
                label->setVisible(true);
            if (score && right && !*scored) {
                score->add(points);
                *scored = true;
            }
        });
    }
}

void threeButtons(page::ControlRef frame, const ButtonItem& it, int points)
{
    ThreeButtons set;
    set.points = points;
    const int width = it.width > 0 ? it.width : it.labelLeft - it.left - 120;
    const std::uint32_t back = backOfFrame(frame);
    for (qsizetype i = 0; i < it.buttons.size(); ++i) {
        const int top = it.tops.at(std::size_t(i));
        frame.option(it.buttons[i], it.left, top, width, it.height).caption(it.captions.value(i)).back(back);
        verdictLabel(frame, it.labels[i], it.labelLeft, top, i == it.right ? Verdict::Right : Verdict::Wrong);
        set.buttons.push_back({it.buttons[i], it.labels[i]});
    }
    wire(frame.page(), std::move(set));
}

} // namespace exercise
