#include "exercise/count.h"
#include "exercise/fillin.h"
#include "exercise/look.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include "page/units.h"
#include <memory>

namespace exercise {

bool judge(page::PageWindow& page, const CountAnswer& answer)
{
    auto* box = page.control<QLineEdit>(answer.box);
    if (!box)
        return false;
    const bool right = exact(box->text(), answer.key);
    showVerdict(page.control(answer.reward), page.control(answer.wrong), right);
    if (answer.paintsBox)
        page::setBack(box, right ? page::kRight : page::kWrong);
    return right;
}

void bind(page::PageWindow& page, const CountCheck& check)
{
    switch (check.trigger) {
    case CountTrigger::Button:
    case CountTrigger::LockingButton:
        if (QWidget* button = page.control(check.button))
            page::onClick(button, [&page, answers = check.answers, locks = check.trigger == CountTrigger::LockingButton] {
                if (locks)
                    for (const CountAnswer& a : answers)
                        if (QWidget* box = page.control(a.box))
                            box->setEnabled(false);
                for (const CountAnswer& a : answers)
                    judge(page, a);
            });
        break;
    case CountTrigger::EveryEdit:
        for (const CountAnswer& a : check.answers) {
            auto* box = page.control<QLineEdit>(a.box);
            if (!box)
                continue;
            Score* score = a.points > 0 ? &Score::of(page) : nullptr;
            auto scored = std::make_shared<bool>(false);
            QObject::connect(box, &QLineEdit::textChanged, box, [&page, a, score, scored] {
                if (judge(page, a) && score && !*scored) {
                    score->add(a.points);
                    *scored = true;
                }
            });
        }
        break;
    }
}

Step judgeCounts(std::vector<CountAnswer> answers)
{
    return [answers = std::move(answers)](page::PageWindow& page, Score& score) {
        for (const CountAnswer& a : answers)
            if (judge(page, a))
                score.add(a.points);
    };
}

page::ControlRef rewardLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                             const QString& caption, std::uint32_t fore)
{
    return taskLabel(frame, name, left, top, width, height, caption, fore).hidden();
}

} // namespace exercise
