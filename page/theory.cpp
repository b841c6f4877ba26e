#include "page/theory.h"
#include <QFile>

namespace page {

ControlRef theoryPage(PageDesc& d, const Theory& t)
{
    QString caption = blanks(t.title.before) + blanks(t.title.after);
    if (t.title.place == TitlePlace::Frame)
        caption = blanks(t.title.before) + t.title.text + blanks(t.title.after);
    auto frame = d.frame(QStringLiteral("Frame1"), t.frame.left, t.frame.top, t.frame.width, t.frame.height)
                     .back(kTheoryGreen)
                     .caption(caption);
    if (t.title.place == TitlePlace::Frame)
        frame.font(t.title.font.name, t.title.font.points, t.title.font.style).fore(t.title.fore);
    if (t.title.place == TitlePlace::Heading) {
        const Box& b = t.title.headingAt;
        auto h = frame.label(t.title.heading, b.left, b.top, b.width, b.height)
                     .caption(t.title.text)
                     .font(t.title.font.name, t.title.font.points, t.title.font.style)
                     .fore(t.title.fore)
                     .back(kTheoryGreen);
        if (t.title.headingCentred)
            h.centred();
        if (!t.title.headingOpaque)
            h.transparent();
    }

    for (const PageScroll& s : t.scrolls)
        d.vscroll(s.name, s.at.left, s.at.top, s.at.width, s.at.height)
            .max(s.max)
            .steps(1000, 1000)
            .moves(QStringLiteral("Frame1"));

    if (t.strip) {
        const TopStrip& s = *t.strip;
        auto strip = d.frame(s.name, s.at.left, s.at.top, s.at.width, s.at.height).caption(s.caption);
        for (const TopStrip::Banner& b : s.banners) {
            auto i = strip.image({}, b.at.left, b.at.top, b.at.width, b.at.height).picture(b.picture);
            if (b.stretch)
                i.stretch();
        }
    }

    const Box& at = t.bar.at;
    auto bar = d.frame(t.bar.name, at.left, at.top, at.width > 0 ? at.width : t.clientWidth - at.left, at.height)
                   .back(t.bar.back);
    const Box& banner = t.bar.banner;
    bar.image({}, banner.left, banner.top, banner.width, banner.height).picture(QStringLiteral("banner_585x41")).stretch();

    // Buttons on the window come after the bar, so that they lie in front of it.
    for (bool onWindow : {false, true}) {
        for (const TheoryButton& b : t.buttons) {
            if (b.onWindow != onWindow)
                continue;
            auto button = onWindow ? d.button(b.name, b.at.left, b.at.top, b.at.width, b.at.height)
                                   : bar.button(b.name, b.at.left, b.at.top, b.at.width, b.at.height);
            button.caption(b.caption).back(b.back).link(b.target);
            if (b.font)
                button.font(b.font->name, b.font->points, b.font->style);
        }
    }
    return frame;
}

Theory theory(const QString& name, const QString& caption, int clientWidth, int clientHeight)
{
    Theory t;
    t.name = name;
    t.caption = caption;
    t.clientWidth = clientWidth;
    t.clientHeight = clientHeight;
    return t;
}

TheoryButton contentsButton(const Box& at, const QString& caption, std::uint32_t back, bool onWindow)
{
    return {QStringLiteral("Command2"), caption, at, QStringLiteral("Smict"), onWindow, back};
}

PageDesc theoryPage(const Theory& t)
{
    PageDesc d(t.name, t.caption, t.clientWidth, t.clientHeight);
    if (t.fixedBorder)
        d.fixedBorder();
    theoryPage(d, t);
    return d;
}

ControlRef textPicture(ControlRef frame, const QString& name, const Box& at, const QString& asset)
{
    return frame.image(name, at.left, at.top, at.width, at.height).picture(asset).stretch();
}

ControlRef picture(ControlRef frame, const QString& name, const Box& at, const QString& asset, bool stretch)
{
    auto i = frame.image(name, at.left, at.top, at.width, at.height).picture(asset);
    if (stretch)
        i.stretch();
    return i;
}

ControlRef rule(ControlRef frame, const QString& name, const Rule& r)
{
    return frame.line(name, r.x1, r.y1, r.x2, r.y2).width(r.width).fore(r.colour).over();
}

ControlRef patch(ControlRef frame, const QString& name, const Box& at, const QString& caption)
{
    return frame.label(name, at.left, at.top, at.width, at.height).caption(caption).back(kTheoryGreen).over();
}

std::vector<Rule> gridRules(std::initializer_list<int> xs, std::initializer_list<int> ys, int width)
{
    std::vector<Rule> rules;
    if (xs.size() == 0 || ys.size() == 0)
        return rules;
    const int left = *xs.begin(), right = *(xs.end() - 1);
    const int top = *ys.begin(), bottom = *(ys.end() - 1);
    for (int x : xs)
        rules.push_back({x, top, x, bottom, width});
    for (int y : ys)
        rules.push_back({left, y, right, y, width});
    return rules;
}

void labelTable(ControlRef frame, const LabelTable& t)
{
    for (const LabelTable::Cell& c : t.cells) {
        const int left = c.labelLeft >= 0 ? c.labelLeft : c.left + t.padX;
        const int top = c.labelTop >= 0 ? c.labelTop : c.top + t.padY;
        const int right = c.align == Align::Center ? c.left + c.right - left : c.right - t.padX;
        auto l = frame.label(c.name, left, top, right - left, c.bottom - t.padY - top)
                     .caption(c.text)
                     .font(c.font.name, c.font.points, c.font.style)
                     .fore(c.fore)
                     .transparent();
        if (c.align == Align::Center)
            l.centred();
        else if (c.align == Align::Right)
            l.right();
    }
    for (const Rule& r : t.rules)
        rule(frame, {}, r);
}

Texts::Texts(const QString& asset)
{
    QFile f(QStringLiteral(":/text/") + asset + QStringLiteral(".txt"));
    const bool opened = f.open(QIODevice::ReadOnly);
    Q_ASSERT_X(opened, "Texts", qPrintable(asset));
    if (!opened)
        return;
    QStringList block;
    const auto close = [&] {
        while (!block.isEmpty() && block.last().isEmpty())
            block.removeLast();
        texts_.append(block.join(u'\n'));
        block.clear();
    };
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("## "))) {
            if (!keys_.isEmpty())
                close();
            keys_.append(line.mid(3).trimmed());
        } else if (!keys_.isEmpty()) {
            block.append(line);
        }
    }
    if (!keys_.isEmpty())
        close();
}

ControlRef textLabel(ControlRef frame, const Texts& texts, const QString& name, const Box& at, const Font& font,
                     std::uint32_t fore, bool opaque)
{
    auto l = frame.label(name, at.left, at.top, at.width, at.height)
                 .caption(texts[name])
                 .font(font.name, font.points, font.style)
                 .fore(fore)
                 .back(kTheoryGreen);
    return opaque ? l : l.transparent();
}

QString Texts::operator[](const QString& key) const
{
    const qsizetype i = keys_.indexOf(key);
    Q_ASSERT_X(i >= 0, "Texts", qPrintable(key));
    return i >= 0 ? texts_[i] : QString();
}

} // namespace page
