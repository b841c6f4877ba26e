#include "exercise/wordtext.h"
#include "exercise/look.h"
#include "exercise/verdict.h"
#include "page/controls.h"
#include <QFontMetrics>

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

} // namespace exercise
