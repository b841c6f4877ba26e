#include "exercise/look.h"
#include "page/controls.h"

namespace exercise {

page::Font boldFont() { return page::Font{QStringLiteral("MS Sans Serif"), 9.75, page::Bold}; }

std::uint32_t backOfFrame(page::ControlRef frame) { return frame.desc().back.value_or(page::kButtonFace); }

page::ControlRef taskLabel(page::ControlRef frame, const QString& name, int left, int top, int width, int height,
                           const QString& caption, std::uint32_t fore)
{
    const page::Font f = boldFont();
    return frame.label(name, left, top, width, height).caption(caption).fore(fore).font(f.name, f.points, f.style).transparent();
}

page::ControlRef taskLabel(page::ControlRef frame, const Task& t, int itemLeft)
{
    return taskLabel(frame, t.label, t.left >= 0 ? t.left : itemLeft, t.top, t.width, t.height, t.caption);
}

page::ControlRef answerBox(page::ControlRef frame, const QString& name, int left, int top, int width, int height)
{
    const page::Font f = boldFont();
    return frame.textBox(name, left, top, width, height).font(f.name, f.points, f.style);
}

page::ControlRef checkButton(page::ControlRef frame, const QString& name, int left, int top, int width, const QString& caption)
{
    return frame.button(name, left, top, width, 375).caption(caption).back(kCheckBack);
}

} // namespace exercise
