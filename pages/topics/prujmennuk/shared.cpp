// What the preposition sheets share: the practice sheets' frame and the matching items.
#include "exercise/exercise.h"
#include "pages/topics/prujmennuk/prujmennuk.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prujmennuk {

SheetFrame practiceSheet(int variant)
{
    SheetFrame s;
    s.scrollMax = 31767;
    s.stripBanners = {u"Image2(2)"_s, u"Image2(1)"_s};
    s.secondBannerLeft = 4560;
    s.barBanner = u"Image2(0)"_s;
    s.barPicture = {0, 0, 11295, 735};
    s.buttonTop = 120;
    s.buttons = {{u"Command4"_s, u"Повернутися "_s, 2160, 1335, u"Testu_prujmennuk"_s},
                 {u"Command1"_s, u"Прийменник"_s, 4200, 1335, u"Prujmennuk"_s},
                 {u"Command2"_s, u"Зміст "_s, 6240, 1335, u"Smict"_s}};
    s.heading = u"Варіант %1. Прийменник"_s.arg(variant);
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    return s;
}

int matching(ControlRef f, const Matching& m)
{
    constexpr int left = 600;
    int top = m.top;
    for (int r = 0; r < 4; ++r) {
        const int height = m.heights[std::size_t(r)];
        taskLabel(f, m.statementNames.value(r), left, top, m.split - left - 240, height, m.statements[r]);
        taskLabel(f, m.textNames.value(r), m.split + 240, top, 10200 - m.split - 240, height, m.texts[r]);
        top += height + 105;
    }
    f.line(QString(), m.split, m.top, m.split, top).width(2).fore(kBlue);
    taskLabel(f, QString(), left, top + 120, 5055, 255, u"Правильну відповідь позначте знаком +"_s, m.hintFore);
    GridTable grid = kindsGrid(left, top + 480);
    grid.rowHeadNames = m.rowHeadNames;
    grid.colHeadNames = m.colHeadNames;
    grid.keys = m.keys;
    grid.firstBox = m.firstBox;
    grid.boxHeight = m.boxHeight;
    grid.check = PlusCheck::InstantNoRepaint;
    grid.lock = PlusLock::EditLock;
    grid.entries = m.entries;
    plusGrid(f, grid, m.points);
    return top + 480 + 5 * 480;
}

} // namespace pages::topics::prujmennuk
