#pragma once
// The two lists of a matching item: the numbered kinds at the left and the lettered examples at the
// right of a blue rule 2 pixels wide, one line each; the item's grid of plus boxes (plusgrid.h),
// rows the kinds and columns the examples, stands under them or above them.
#include <QString>
#include <QStringList>

#include "exercise/plusgrid.h"
#include "page/desc.h"

namespace exercise {

struct MatchingLists {
    int left = 0, top = 0;
    int rule = 0;    // the rule's Left; the examples start 240 to its right
    int right = 0;   // the examples' right edge
    QStringList kinds, examples;
    QStringList kindNames = {}, exampleNames = {};
    int pitch = 360;  // from one line to the next
    int height = 255;  // of each line's label; more where an example takes two lines
    QString ruleName = {};
};
// Lays the lists out; returns the Top 120 below their last line.
int matchingLists(page::ControlRef frame, const MatchingLists& lists);

// The grid of a matching item at its top left corner: rows headed "1" to "4" for the kinds,
// columns "А" to "Г" for the examples; the sheet gives its pitch, boxes, keys and rules.
GridTable kindsGrid(int left, int top);

} // namespace exercise
