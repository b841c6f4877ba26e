#include "exercise/plusrow.h"

namespace exercise {

void plusRow(page::ControlRef frame, const RowTable& t)
{
    const int cols = int(t.boxes.size());
    const int right = t.left + t.across * cols, bottom = t.top + 2 * t.down;
    for (int r = 0; r <= 2; ++r)
        frame.line(QString(), t.left, t.top + t.down * r, right, t.top + t.down * r);
    for (int c = 0; c <= cols; ++c)
        frame.line(QString(), t.left + t.across * c, t.top, t.left + t.across * c, bottom);
    const QString font = boldFont().name;
    for (int c = 0; c < cols; ++c) {
        const int left = t.left + t.across * c + 120;
        frame.label(t.headNames.value(c), left, t.top + 120, t.headWidth, t.headHeight)
            .caption(t.heads.value(c))
            .fore(t.headFore)
            .font(font, t.headPoints, page::Bold)
            .centred()
            .transparent();
        frame.textBox(t.boxes[c], left, t.top + t.down + 120, t.boxWidth, t.boxHeight);
    }
}

} // namespace exercise
