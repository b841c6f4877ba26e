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
    const auto text = [&](const QString& name, const Place& at, const QString& caption, std::uint32_t fore) {
        return frame.label(name, at.left, at.top, at.width, at.height)
            .caption(caption)
            .fore(fore)
            .font(bold.name, p.labelPoints, page::Bold)
            .hidden();
    };
    const auto label = [&](const QString& name, const Place& at, const QString& caption, std::uint32_t fore) {
        return text(name, at, caption, fore).transparent();
    };
    const auto box = [&](const QString& name, const Place& at) {
        frame.label(name, at.left, at.top, at.width, at.height)
            .back(kLightYellow)
            .fore(kRed)
            .font(bold.name, p.boxPoints, page::Bold)
            .centred()
            .border()
            .hidden();
    };
    frame.button(p.button, p.buttonAt.left, p.buttonAt.top, p.buttonAt.width, p.buttonAt.height)
        .caption(p.buttonCaption)
        .back(kRed)
        .font(bold.name, 12, page::Bold);
    frame.image(p.picture, p.pictureAt.left, p.pictureAt.top, p.pictureAt.width, p.pictureAt.height)
        .picture(p.asset)
        .stretch()
        .border()
        .hidden();
    auto opening = label(p.opening, p.openingAt, p.openingCaption, kBlue);
    if (p.centredOpening)
        opening.centred();
    box(p.scoreBox, p.scoreAt);
    auto unit = text(p.points, p.pointsAt, QStringLiteral("б."), kRed).back(backOfFrame(frame));
    if (p.unitPoints > 0)
        unit.font(bold.name, p.unitPoints, page::Bold);
    if (p.centredUnit)
        unit.centred();
    label(p.tail, p.tailAt, p.tailCaption, kBlue);
    label(p.gradeLabel, p.gradeLabelAt, p.gradeCaption, kBlue);
    box(p.gradeBox, p.gradeAt);
    wire(frame.page(), GradedCheck{p.button, std::move(judge), {p.picture, p.opening, p.scoreBox, p.points, p.tail},
                                   p.scoreBox, {p.gradeLabel, p.gradeBox}, p.gradeBox});
}

} // namespace exercise
