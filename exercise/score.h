#pragma once
// The score of a graded test sheet, its graded check and the grade scale.
//
// The score is a whole number kept by the page for the run: 0 at first, never below 0 and never
// above 60; each scored answer adds its points at most once, and every subtraction stops at 0
// (so the order of answers matters where a subtraction meets 0). The graded check is the sheet's
// red button at its foot: pressing it hides it for the rest of the run, judges the items left to
// it, shows the result panel with the score and writes the grade. Answers given afterwards still
// change the score, never the panel.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "exercise/fillin.h"
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

class Score : public QObject {
    Q_OBJECT
public:
    static constexpr int kMax = 60;

    // The page's score, made with the first scored item bound to the page.
    static Score& of(page::PageWindow& page);

    int value() const { return value_; }
    void add(int points);   // never past 60
    void take(int points);  // never below 0

private:
    explicit Score(QObject* page);
    int value_ = 0;
};

// The grade scale: 0-5 gives 1, 6-10 2, ... 41-45 9, 46-54 10, 55-59 11, and only 60 gives 12.
int grade(int score);

// One step of a graded check: judges some items left to the check and adds their points.
using Step = std::function<void(page::PageWindow&, Score&)>;

// Answer boxes left to the check, in order: each painted as a fill-in check paints it, and a
// right one adds its points.
Step judgeAnswers(std::vector<Answer> answers);

struct GradedCheck {
    QString button;
    std::vector<Step> judge;  // the sheet's own order
    QStringList scoreLine;    // shown first, in reading order: picture, opening label, score box ...
    QString scoreBox;
    QStringList gradeLine;    // shown next: the grade label and the grade box
    QString gradeBox;
};
void bind(page::PageWindow& page, const GradedCheck& check);

// The graded check's button and result panel in the sheets' look, every part but the button
// hidden, and bound. Places are Left, Top, Width, Height in twips.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Part {
    QString name;
    Place at;
    QString caption = {};
};
struct ResultPanel {
    Part button;      // the graded check, "Перевірити" unless given
    Part picture;     // the result picture, stretched with a single border
    Part opening;     // "Ви набрали"
    Part scoreBox;
    Part points;      // "б." unless given
    Part tail;        // "із 60 можливих"
    Part gradeLabel;  // "Оцінка"
    Part gradeBox;
    QString asset;    // the result picture's
    double labelPoints = 12, boxPoints = 13.5;
    double unitPoints = 0;  // "б." in the labels' size unless given
    bool centredOpening = false, centredUnit = false;
};
void gradedCheck(page::ControlRef frame, const ResultPanel& panel, std::vector<Step> judge);

} // namespace exercise
