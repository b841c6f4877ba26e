#include "exercise/fillin.h"
#include "exercise/look.h"
#include "exercise/verdict.h"
#include "page/controls.h"
#include "page/units.h"

namespace exercise {

bool exact(const QString& text, const QString& key) { return text == key; }

bool eitherCase(const QString& text, const QString& key)
{
    if (text == key)
        return true;
    if (key.isEmpty())
        return false;
    return text == key.left(1).toUpper() + key.mid(1);
}

bool judge(page::PageWindow& page, const Answer& answer)
{
    auto* box = page.control<QLineEdit>(answer.box);
    if (!box)
        return false;
    const bool right = answer.compare(box->text(), answer.key);
    page::setBack(box, right ? page::kRight : page::kWrong);
    return right;
}

void bind(page::PageWindow& page, const FillIn& item)
{
    QWidget* button = page.control(item.button);
    if (!button)
        return;
    QWidget* reveal = item.reveal.isEmpty() ? nullptr : page.control(item.reveal);
    page::onClick(button, [&page, answers = item.answers, reveal] {
        for (const Answer& a : answers)
            judge(page, a);
        if (reveal)
            reveal->setVisible(true);
    });
    if (reveal) {
        if (QWidget* label = page.control(item.answersLabel))
            page::onClick(reveal, [label] { label->setVisible(true); });
    }
}

std::vector<Answer> promptedAnswers(page::ControlRef frame, const std::vector<Prompt>& rows)
{
    std::vector<Answer> answers;
    for (const Prompt& r : rows) {
        taskLabel(frame, r.label, r.left, r.top, r.width > 0 ? r.width : r.boxLeft - r.left - 120, 255, r.prompt);
        answerBox(frame, r.box, r.boxLeft, r.boxTop, r.boxWidth);
        answers.push_back({r.box, r.key, r.points});
    }
    return answers;
}

std::vector<Answer> promptColumns(page::ControlRef frame, const Columns& at, const std::vector<ShortPrompt>& prompts)
{
    std::vector<Prompt> rows;
    for (std::size_t k = 0; k < prompts.size(); ++k) {
        const int left = k % 2 == 0 ? at.left : at.secondLeft;
        const int top = at.top + at.pitch * int(k / 2);
        rows.push_back({prompts[k].prompt, left, top, QStringLiteral("Text%1").arg(at.firstBox + int(k)),
                        left + at.labelWidth + 120, top - 15, at.boxWidth, prompts[k].key, 0, at.labelWidth,
                        prompts[k].label});
    }
    return promptedAnswers(frame, rows);
}

std::vector<Answer> inOrder(const std::vector<Answer>& answers, const std::vector<int>& places)
{
    std::vector<Answer> out;
    for (int k : places)
        out.push_back(answers.at(std::size_t(k)));
    return out;
}

page::ControlRef revealButton(page::ControlRef frame, const QString& name, int left, int top, int width,
                              const QString& caption)
{
    return checkButton(frame, name, left, top, width, caption).hidden();
}

page::ControlRef answersLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                              const QString& caption, std::uint32_t fore)
{
    const page::Font f = boldFont();
    return frame.label(name, left, top, width, height)
        .caption(caption)
        .back(kLightYellow)
        .fore(fore)
        .font(f.name, f.points, f.style)
        .hidden();
}

page::ControlRef workedExample(page::ControlRef frame, const QString& name, int left, int top, int width,
                               const QString& text, int height)
{
    return answerBox(frame, name, left, top, width, height).text(text).back(page::kRight);
}

void colourLegend(page::ControlRef frame, const Legend& l)
{
    frame.textBox(l.redBox, l.boxLeft, l.redTop, l.boxWidth, l.boxHeight).back(page::kWrong).fore(page::kWrong);
    taskLabel(frame, l.redLabel, l.labelLeft, l.redTop, 1575, 255, captionOf(Verdict::Wrong), l.labelFore);
    frame.textBox(l.greenBox, l.boxLeft, l.greenTop, l.boxWidth, l.boxHeight).back(l.greenBack);
    taskLabel(frame, l.greenLabel, l.labelLeft, l.greenTop, 1455, 255, captionOf(Verdict::Right), l.labelFore);
}

} // namespace exercise
