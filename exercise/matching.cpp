#include "exercise/matching.h"
#include "exercise/look.h"
#include <algorithm>

namespace exercise {

int matchingLists(page::ControlRef frame, const MatchingLists& m)
{
    const qsizetype lines = std::max(m.kinds.size(), m.examples.size());
    for (qsizetype i = 0; i < m.kinds.size(); ++i)
        taskLabel(frame, m.kindNames.value(i), m.left, m.top + m.pitch * int(i), m.rule - m.left - 120, m.height, m.kinds[i]);
    for (qsizetype i = 0; i < m.examples.size(); ++i)
        taskLabel(frame, m.exampleNames.value(i), m.rule + 240, m.top + m.pitch * int(i), m.right - m.rule - 240, m.height,
                  m.examples[i]);
    const int bottom = m.top + m.pitch * int(lines - 1) + m.height;
    frame.line(m.ruleName, m.rule, m.top, m.rule, bottom).width(2).fore(kBlue);
    return bottom + 120;
}

GridTable kindsGrid(int left, int top)
{
    GridTable grid{left, top};
    grid.rowHeads = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    grid.colHeads = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")};
    return grid;
}

} // namespace exercise
