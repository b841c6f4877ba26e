#include "exercise/wordtext.h"
#include "exercise/look.h"
#include "exercise/verdict.h"
#include "page/controls.h"
#include "page/fonts.h"
#include "page/units.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace exercise {

void bind(page::PageWindow& page, const WordText& item)
{
    if (auto* text = page.control<page::Label>(item.texts.value(0)))
        for (const Cover& c : item.covers) {
            auto* word = page.control<page::Label>(c.word);
            const QRect span = text->spanRect(c.from, c.length);
            if (!word || span.isEmpty())
                continue;
            const int own = QFontMetrics(word->font()).horizontalAdvance(word->text()) + 2;
            word->setGeometry(QRect(text->geometry().topLeft() + span.topLeft(),
                                    QSize(qMax(span.width(), own), span.height())));
        }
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

namespace {

int twips(qreal px) { return int(std::lround(px * page::kTwipsPerPixel)); }

// The last line of a caption's text, its breaks given as "\r\n" or "\n".
QString lastLine(const QString& text)
{
    QString line = text.mid(text.lastIndexOf(u'\n') + 1);
    line.remove(u'\r');
    return line;
}

} // namespace

int captionTwips(page::ControlRef text, int chars)
{
    const page::ControlDesc& t = text.desc();
    const QFontMetricsF metrics(page::qtFont(t.font.value_or(page::Font{})));
    return twips(metrics.horizontalAdvance(lastLine(chars < 0 ? t.caption : t.caption.left(chars))));
}

page::ControlRef wordLabelOver(page::ControlRef frame, const QString& name, page::ControlRef text, int at,
                               const QString& caption, bool covers, int span)
{
    const page::ControlDesc t = text.desc();
    const page::Font face = t.font.value_or(page::Font{});
    const QFontMetricsF metrics(page::qtFont(face));
    const int width = twips(std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(t.caption.mid(at, span))));
    // The lines of a caption lie a whole number of pixels apart, the face's height rounded up.
    const int line = int(t.caption.left(at).count(u'\n'));
    const qreal lineHeight = std::ceil(metrics.ascent() + metrics.descent());
    auto w = wordLabel(frame, name, t.left + captionTwips(text, at), t.top + twips(line * lineHeight),
                       width + 3 * page::kTwipsPerPixel, t.caption.contains(u'\n') ? twips(lineHeight) : t.height,
                       caption, covers, t.fore.value_or(0x00000000));
    w.font(face.name, face.points, face.style);
    return w;
}

} // namespace exercise
