#include "exercise/checkboxes.h"
#include "exercise/look.h"
#include "exercise/score.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include <memory>

namespace exercise {

void bind(page::PageWindow& page, const CheckBoxes& item)
{
    Score* score = item.points > 0 ? &Score::of(page) : nullptr;
    for (const VerdictBox& vb : item.boxes) {
        auto* box = page.control<QAbstractButton>(vb.box);
        auto* label = page.control<page::Label>(vb.label);
        if (!box || !label)
            continue;
        const bool right = saysRight(label);
        auto clickedBefore = std::make_shared<bool>(false);
        QObject::connect(box, &QAbstractButton::clicked, box,
                         [label, score, right, clickedBefore, points = item.points, scoring = item.scoring] {
            label->setVisible(true);
            if (!score)
                return;
            const bool first = !*clickedBefore;
            *clickedBefore = true;
            switch (scoring) {
            case BoxScoring::RightOnceWrongEvery:
                if (!right)
                    score->take(points);
                else if (first)
                    score->add(points);
                break;
            case BoxScoring::FirstClickOnly:
                if (first)
                    right ? score->add(points) : score->take(points);
                break;
            }
        });
    }
}

void checkBoxes(page::ControlRef frame, const CheckItem& it, int points)
{
    CheckBoxes item;
    item.points = points;
    item.scoring = it.scoring;
    const std::uint32_t back = backOfFrame(frame);
    for (std::size_t k = 0; k < it.statements.size(); ++k) {
        const Statement& s = it.statements[k];
        const QString box = !s.box.isEmpty() ? s.box : QStringLiteral("Check") + QString::number(it.firstBox + int(k));
        frame.checkBox(box, it.left, s.top, it.width, s.height).caption(s.caption).back(back);
        const QString label = !s.label.isEmpty() ? s.label : verdictName(s.right, it.item, int(k) + 1);
        verdictLabel(frame, label, s.labelLeft >= 0 ? s.labelLeft : it.labelLeft, s.labelTop >= 0 ? s.labelTop : s.top,
                     s.right ? Verdict::Right : Verdict::Wrong);
        item.boxes.push_back({box, label});
    }
    wire(frame.page(), std::move(item));
}

int checkTask(page::ControlRef frame, const Task& task, CheckItem item, int gap, int points)
{
    taskLabel(frame, task, item.left);
    int top = task.top + task.height + 105;
    for (Statement& s : item.statements) {
        s.top = top;
        top += s.height + gap;
    }
    checkBoxes(frame, item, points);
    return top - gap + 240;
}

} // namespace exercise
