// The matching items 7 and 8 of the practice sheets "Варіант 2" and "Варіант 3".
#include "exercise/exercise.h"
#include "pages/topics/spolychnuk/spolychnuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::spolychnuk {

int kindsItem(ControlRef f, int left, int top, const KindsItem& k)
{
    taskLabel(f, k.task, left, top, 9375, 255, k.caption);
    top = matchingLists(f, {left, top + 360, 4560, 10200, k.kinds, k.examples, k.kindNames, k.exampleNames});
    taskLabel(f, k.instruction, left, top, 5055, 255, k.hint, k.hintFore);
    GridTable grid = kindsGrid(left, top + 360);
    grid.across = grid.down = 600;
    grid.boxHeight = 375;
    grid.keys = k.keys;
    grid.firstBox = k.firstBox;
    grid.check = PlusCheck::MarkedOnly;
    grid.lock = PlusLock::None;
    grid.button = k.button;
    plusGrid(f, grid);
    checkButton(f, k.button, left + 5 * 600 + 360, top + 360 + 4 * 600 + 120, 1575);
    return top + 360 + 5 * 600 + 240;
}

} // namespace pages::topics::spolychnuk
