#include "exercise/score.h"
#include "exercise/look.h"
#include "exercise/wire.h"
#include "page/controls.h"
#include <algorithm>

namespace exercise {

Score::Score(QObject* page) : QObject(page) { setObjectName(QStringLiteral("score")); }

Score& Score::of(page::PageWindow& page)
{
    if (auto* s = page.findChild<Score*>(QString(), Qt::FindDirectChildrenOnly))
        return *s;
    return *new Score(&page);
}

void Score::add(int points) { value_ = std::min(kMax, value_ + points); }

void Score::take(int points) { value_ = std::max(0, value_ - points); }

int grade(int score)
{
    // The lowest score of each grade from 1 to 12: the band of 10 holds nine scores, 12 only 60.
    static constexpr int lowest[] = {0, 6, 11, 16, 21, 26, 31, 36, 41, 46, 55, 60};
    int g = 1;
    for (int i = 0; i < 12; ++i)
        if (score >= lowest[i])
            g = i + 1;
    return g;
}

Step judgeAnswers(std::vector<Answer> answers)
{
    return [answers = std::move(answers)](page::PageWindow& page, Score& score) {
        for (const Answer& a : answers)
            if (judge(page, a))
                score.add(a.points);
    };
}

void bind(page::PageWindow& page, const GradedCheck& check)
{
    QWidget* button = page.control(check.button);
    if (!button)
        return;
    Score& score = Score::of(page);
    page::onClick(button, [&page, &score, check, button] {
        button->setVisible(false);
        for (const Step& step : check.judge)
            step(page, score);
        const auto show = [&page](const QStringList& ids) {
            for (const QString& id : ids)
                if (QWidget* w = page.control(id))
                    w->setVisible(true);
        };
        const auto write = [&page](const QString& id, int value) {
            if (auto* box = page.control<page::Label>(id))
                box->setText(QString::number(value));
        };
        show(check.scoreLine);
        write(check.scoreBox, score.value());
        show(check.gradeLine);
        write(check.gradeBox, grade(score.value()));
    });
}

void gradedCheck(page::ControlRef frame, const ResultPanel& p, std::vector<Step> judge)
{
    const page::Font bold = boldFont();
    const auto text = [&](const Part& part, const QString& caption, std::uint32_t fore) {
        return frame.label(part.name, part.at.left, part.at.top, part.at.width, part.at.height)
            .caption(part.caption.isEmpty() ? caption : part.caption)
            .fore(fore)
            .font(bold.name, p.labelPoints, page::Bold)
            .hidden();
    };
    const auto box = [&](const Part& part) {
        frame.label(part.name, part.at.left, part.at.top, part.at.width, part.at.height)
            .back(kLightYellow)
            .fore(kRed)
            .font(bold.name, p.boxPoints, page::Bold)
            .centred()
            .border()
            .hidden();
    };
    const Part& b = p.button;
    frame.button(b.name, b.at.left, b.at.top, b.at.width, b.at.height)
        .caption(b.caption.isEmpty() ? QStringLiteral("Перевірити") : b.caption)
        .back(kRed)
        .font(bold.name, 12, page::Bold);
    const Part& pic = p.picture;
    frame.image(pic.name, pic.at.left, pic.at.top, pic.at.width, pic.at.height).picture(p.asset).stretch().border().hidden();
    auto opening = text(p.opening, {}, kBlue).transparent();
    if (p.centredOpening)
        opening.centred();
    box(p.scoreBox);
    auto unit = text(p.points, QStringLiteral("б."), kRed).back(backOfFrame(frame));
    if (p.unitPoints > 0)
        unit.font(bold.name, p.unitPoints, page::Bold);
    if (p.centredUnit)
        unit.centred();
    text(p.tail, {}, kBlue).transparent();
    text(p.gradeLabel, {}, kBlue).transparent();
    box(p.gradeBox);
    wire(frame.page(), GradedCheck{b.name, std::move(judge),
                                   {pic.name, p.opening.name, p.scoreBox.name, p.points.name, p.tail.name},
                                   p.scoreBox.name, {p.gradeLabel.name, p.gradeBox.name}, p.gradeBox.name});
}

} // namespace exercise
