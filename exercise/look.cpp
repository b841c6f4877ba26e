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

page::ControlRef taskLabel(page::ControlRef frame, const Heading& h)
{
    return taskLabel(frame, h.name, h.left, h.top, h.width, h.height, h.caption);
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
