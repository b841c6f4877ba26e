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
    // The statements and sentences are in the plain face, each with room for a second line.
    QStringList statements, sentences, statementNames, sentenceNames;
    for (int i = 0; i < 4; ++i) {
        statementNames << m.statements[i][0];
        statements << m.statements[i][1];
        sentenceNames << m.sentences[i][0];
        sentences << m.sentences[i][1];
    }
    const int top = exercise::matchingLists(f, {m.left, m.top + 360, m.lineLeft, 9960, statements, sentences,
                                                statementNames, sentenceNames, 495, 390}) - 15;
    const Font plain;
    for (const QString& name : statementNames + sentenceNames)
        f.page().at(name).font(plain.name, plain.points, plain.style);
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
