// The matching items of the punctuation practice sheets: four numbered statements at the left,
// four lettered sentences beyond a blue line at the right, a red instruction, and a 4 x 4 table of
// plus boxes below, judged once by its check button with the marked-only grid check.
#include "exercise/exercise.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

int matchingItem(ControlRef f, const Matching& m)
{
    exercise::taskLabel(f, m.heading[0], m.left, m.top, 9135, 255, m.heading[1]);
    const Font plain;
    int top = m.top + 360;
    for (int i = 0; i < 4; ++i) {
        const int height = 390;  // room for a second line
        exercise::taskLabel(f, m.statements[i][0], m.left, top, m.lineLeft - m.left - 120, height, m.statements[i][1])
            .font(plain.name, plain.points, plain.style);
        exercise::taskLabel(f, m.sentences[i][0], m.lineLeft + 120, top, 9840 - m.lineLeft, height, m.sentences[i][1])
            .font(plain.name, plain.points, plain.style);
        top += height + 105;
    }
    f.line(QString(), m.lineLeft, m.top + 300, m.lineLeft, top - 60).fore(exercise::kBlue).width(2);
    exercise::taskLabel(f, m.instruction[0], m.left, top + 60, 6000, 255, m.instruction[1], exercise::kRed);
    exercise::GridTable t{m.left + 240, top + 480, m.across, 600, {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
                          {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s}, m.rowHeads, m.colHeads, m.keys, 375, 375, 375, 375,
                          m.firstBox};
    t.headAcross = 600;
    t.headPoints = 13.5;
    t.check = exercise::PlusCheck::MarkedOnly;
    t.lock = exercise::PlusLock::None;
    t.button = m.button;
    exercise::plusGrid(f, t);
    if (!m.tallBox.isEmpty())
        f.page().at(m.tallBox).desc().height = 405;
    // The table's last row ends five cells below its top; the check button stands beside it.
    const int lastRow = top + 480 + 600 * 4;
    exercise::checkButton(f, m.button, m.left + 240 + 600 + m.across * 4 + 480, lastRow + 120, 1455);
    return lastRow + 1080;
}

} // namespace pages::topics::rosdilowi
