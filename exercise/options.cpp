#include "exercise/options.h"
#include "exercise/look.h"
#include "exercise/score.h"
#include "exercise/verdict.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include <map>
#include <memory>

namespace exercise {

namespace {

struct SetState {
    std::map<int, page::OptionButton*> elements;  // by Index, ascending
    std::vector<std::pair<int, page::Label*>> labels;
    Choice choice = Choice::LockOut;
    int points = 0;
    Score* score = nullptr;
    bool clickedBefore = false;  // all the repeat-click penalty needs to know of the set's clicks

    void click(int index)
    {
        if (choice == Choice::LockOut) {
            for (const auto& [j, chosen] : elements) {
                if (!chosen->isChecked())
                    continue;
                for (const auto& [k, other] : elements)
                    if (other != chosen)
                        other->setEnabled(false);
            }
        }
        bool right = false;
        for (const auto& [j, label] : labels) {
            if (!label)
                continue;
            label->setVisible(j == index);
            if (j == index && saysRight(label))
                right = true;
        }
        if (score) {
            if (!clickedBefore) {
                if (right)
                    score->add(points);
            } else if (!right) {
                score->take(points);
            }
        }
        clickedBefore = true;
    }
};

std::map<int, page::OptionButton*> arrayMembers(page::PageWindow& page, const QString& array)
{
    std::map<int, page::OptionButton*> out;
    const QString prefix = array + u'(';
    for (page::OptionButton* b : page.findChildren<page::OptionButton*>()) {
        const QString n = b->objectName();
        if (!n.startsWith(prefix) || !n.endsWith(u')'))
            continue;
        bool ok = false;
        const int i = n.mid(prefix.size(), n.size() - prefix.size() - 1).toInt(&ok);
        if (ok)
            out[i] = b;
    }
    return out;
}

} // namespace

void bind(page::PageWindow& page, const OptionSet& set)
{
    auto state = std::make_shared<SetState>();
    state->elements = arrayMembers(page, set.array);
    for (const auto& [index, id] : set.labels)
        state->labels.push_back({index, page.control<page::Label>(id)});
    state->choice = set.choice;
    state->points = set.points;
    if (set.points > 0)
        state->score = &Score::of(page);
    for (const auto& [index, button] : state->elements) {
        QObject::connect(button, &QAbstractButton::toggled, button, [state, index = index](bool chosen) {
            if (chosen)
                state->click(index);
        });
    }
}

void optionSet(page::ControlRef frame, const OptionItem& it, Choice choice, int points)
{
    OptionSet set{it.array, {}, choice, points};
    const int width = it.width > 0 ? it.width : it.labelLeft - it.left - 120;
    const std::uint32_t back = backOfFrame(frame);
    for (std::size_t i = 0; i < it.tops.size(); ++i) {
        const int index = i < it.indexes.size() ? it.indexes[i] : int(i);
        const int height = i < it.heights.size() ? it.heights[i] : it.height;
        const int left = i < it.lefts.size() ? it.lefts[i] : it.left;
        frame.option(it.array + u'(' + QString::number(index) + u')', left, it.tops[i], width, height)
            .caption(it.captions.value(qsizetype(i)))
            .back(back);
        const bool right = index == it.key;
        const QString name = verdictName(right, it.item, it.labelsByIndex ? index + 1 : int(i) + 1, it.naming);
        const int labelTop = i < it.labelTops.size() ? it.labelTops[i] : it.tops[i];
        const int labelLeft = i < it.labelLefts.size() ? it.labelLefts[i] : it.labelLeft;
        verdictLabel(frame, name, labelLeft, labelTop, right ? Verdict::Right : Verdict::Wrong);
        set.labels.push_back({index, name});
    }
    wire(frame.page(), std::move(set));
}

int stackFrom(OptionItem& it, int top, int count, int gap)
{
    it.tops.clear();
    for (int i = 0; i < count; ++i) {
        it.tops.push_back(top);
        top += (std::size_t(i) < it.heights.size() ? it.heights[std::size_t(i)] : it.height) + gap;
    }
    return top;
}

int optionTask(page::ControlRef frame, const Task& task, OptionItem item, Choice choice, int points, int gap)
{
    taskLabel(frame, task, item.left);
    const int below = stackFrom(item, task.top + task.height + gap, int(item.captions.size()), gap);
    optionSet(frame, item, choice, points);
    return below;
}

} // namespace exercise
