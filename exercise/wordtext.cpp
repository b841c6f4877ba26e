#include "exercise/wordtext.h"
#include "exercise/look.h"
#include "exercise/verdict.h"
#include "page/controls.h"
#include "page/fonts.h"
#include "page/units.h"
#include <QFontMetricsF>
#include <cmath>

namespace exercise {

void bind(page::PageWindow& page, const WordText& item)
{
    QWidget* right = page.control(item.right);
    QWidget* wrong = page.control(item.wrong);
    const auto say = [right, wrong](bool isRight) { showVerdict(right, wrong, isRight); };
    for (const QString& id : item.words)
        if (QWidget* w = page.control(id))
            page::onClick(w, [say] { say(true); });
    for (const QString& id : item.texts)
        if (QWidget* t = page.control(id))
            page::onClick(t, [say] { say(false); });
}

page::ControlRef wordLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                           const QString& caption, bool covers, std::uint32_t fore)
{
    auto w = taskLabel(frame, name, left, top, width, height, caption, fore);
    if (covers) {
        w.desc().transparent = false;
        w.back(backOfFrame(frame));
    }
    return w;
}

std::vector<Gap> cutGaps(page::ControlRef text, const QString& marked, int minWidth)
{
    page::ControlDesc& t = text.desc();
    const QFont font = page::qtFont(t.font.value_or(page::Font{}));
    const QFontMetricsF m(font);
    // No-break blanks, so that a gap stays whole on one line.
    const QChar blank(0x00A0);
    const qreal blankWidth = m.horizontalAdvance(blank);
    QString caption;
    QStringList targets;
    std::vector<page::Run> runs;
    for (int i = 0; i < marked.size(); ++i) {
        const int close = marked[i] == u'[' ? int(marked.indexOf(u']', i)) : -1;
        if (close < 0) {
            caption += marked[i];
            continue;
        }
        const QString target = marked.mid(i + 1, close - i - 1);
        const qreal wide = std::max(m.horizontalAdvance(target), qreal(minWidth) / page::kTwipsPerPixel);
        const int n = std::max(1, int(std::ceil(wide / blankWidth)));
        targets << target;
        runs.push_back({int(caption.size()), n});
        caption += QString(n, blank);
        i = close;
    }
    t.caption = caption;
    const std::vector<QRectF> rects = page::runRects(caption, font, page::px(t.width), runs);
    std::vector<Gap> gaps;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QRectF& r = rects[i];
        const int left = page::px(t.left) + int(std::lround(r.left()));
        const int right = page::px(t.left) + int(std::lround(r.right()));
        const int top = page::px(t.top) + int(std::lround(r.top()));
        const int p = page::kTwipsPerPixel;
        gaps.push_back({targets[qsizetype(i)], {left * p, top * p, (right - left) * p, int(std::lround(r.height())) * p}});
    }
    return gaps;
}

} // namespace exercise
