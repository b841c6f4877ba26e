// The matching item 9 of the practice sheets "Варіант 1" and "Варіант 2".
#include "exercise/exercise.h"
#include "pages/topics/chastka/chastka.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::chastka {

int shadesItem(ControlRef f, int left, int top, const ShadesItem& s)
{
    taskLabel(f, s.task, left, top, 9375, 495,
              u"9. З'ясуйте, якого смислового відтінку надають частки реченням, які подані у прикладах:"_s);
    top = matchingLists(f, {left, top + 555, 3960, 10200, s.shades, s.sentences, s.shadeNames, s.sentenceNames, 540, 495,
                            u"Line1"_s});
    if (!s.instruction.isEmpty()) {
        taskLabel(f, s.instruction, left, top, 5055, 255, u"Правильну відповідь позначте знаком +"_s, kRed);
        top += 360;
    }
    GridTable grid = kindsGrid(left, top);
    grid.across = grid.down = 600;
    grid.boxHeight = s.boxHeight;
    grid.rowHeadNames = s.rowHeadNames;
    grid.colHeadNames = s.colHeadNames;
    grid.keys = s.keys;
    grid.check = PlusCheck::Strict;
    grid.lock = PlusLock::RowLockOut;
    grid.button = s.button;
    plusGrid(f, grid);
    checkButton(f, s.button, left + 5 * 600 + 360, top + 4 * 600 + 120, 1575);
    return top + 5 * 600;
}

} // namespace pages::topics::chastka
