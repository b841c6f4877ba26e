#include "app/registry.h"
#include "page/controls.h"
#include "pages/reading/reading.h"

using namespace page;
using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::reading {

namespace {

// One question laid out and bound as a hidden option set with lock-out; returns the ids that
// "Тести" shows: the question label and the four options.
QStringList question(ControlRef f, const QuestionLook& look, int number, const Question& q)
{
    taskLabel(f, q.label, look.labelLeft, q.labelTop, look.labelWidth, q.labelHeight, q.text).hidden();

    const int left = q.left ? q.left : look.left;
    const int right = q.right ? q.right : look.right;
    OptionItem item{q.item >= 0 ? q.item : number, q.array, left, {}, q.options, q.key, 0};
    item.width = q.width ? q.width : look.width;
    item.heights = q.heights;
    for (int i = 0; i < 4; ++i) {
        const std::size_t k = std::size_t(i);
        item.tops.push_back(k < q.tops.size() ? q.tops[k] : i < 2 ? q.top : q.bottom);
        item.lefts.push_back(k < q.lefts.size() ? q.lefts[k] : i % 2 == 0 ? left : right);
        const QPoint slot = k < q.slotOf.size() ? q.slotOf[k] : q.slot;
        item.labelLefts.push_back(slot.x());
        item.labelTops.push_back(slot.y());
    }
    optionSet(f, item, Choice::LockOut);

    QStringList shows{q.label};
    for (int i = 0; i < 4; ++i) {
        ControlRef option = f.page().at(q.array + u'(' + QString::number(i) + u')');
        option.hidden();
        shows << option.id();
        if (look.opaqueVerdicts) {
            ControlRef verdict = f.page().at(verdictName(i == q.key, item.item, i + 1));
            verdict.desc().transparent = false;
            verdict.back(kPaleGreen);
        }
    }
    return shows;
}

} // namespace

PageDesc textPage(const TextPage& t)
{
    PageDesc d(t.name, t.caption, t.clientWidth, t.clientHeight);
    auto f = d.frame(u"Frame1"_s, 0, 0, t.frameWidth, t.frameHeight).back(kPaleGreen);

    // From the back: the text, its cover, the questions with their verdicts, the options.
    for (const TextPicture& p : t.pictures)
        f.image(p.name, p.left, p.top, 9645, p.height).picture(p.asset);
    TestsButton tests{u"Command2"_s, u"Frame1"_s, {}};
    for (const auto& [name, at] : t.cover) {
        f.label(name, at.left, at.top, at.width, at.height).back(kPaleGreen).hidden();
        tests.shows << name;
    }
    taskLabel(f, t.titleName, t.titleAt.left, t.titleAt.top, t.titleAt.width, t.titleAt.height, t.title).hidden();
    tests.shows << t.titleName;
    int number = 0;
    for (const Question& q : t.questions)
        tests.shows << question(f, t.look, ++number, q);

    d.vscroll(u"VScroll1"_s, t.scroll.left, t.scroll.top, t.scroll.width, t.scroll.height)
        .max(t.scrollMax)
        .steps(1000, 1000)
        .moves(u"Frame1"_s);

    auto bar = buttonBar(d, {t.barName, t.bar, {0, 0, 11415, 735}, 120, 495,
                             {{u"Command3"_s, u"Повернутися"_s, t.returnLeft, 1575, u"Tekstu"_s},
                              {u"Command1"_s, u"Зміст"_s, t.contentsLeft, 1575, u"Smict"_s}},
                             kPaleGreen, t.bannerName});
    bar.button(u"Command2"_s, t.testsLeft, 120, 1815, 495).caption(u"Тести"_s).back(0x0000FF00);
    wire(d, std::move(tests));
    return d;
}

void bind(PageWindow& page, const TestsButton& tests)
{
    std::vector<QWidget*> shows;
    for (const QString& id : tests.shows)
        if (QWidget* w = page.control(id))
            shows.push_back(w);
    auto* frame = page.control<Frame>(tests.frame);
    onClick(page.control(tests.button), [shows, frame] {
        for (QWidget* w : shows)
            w->setVisible(true);
        // The frame stands at its top again; the page scroll keeps its value until it is moved.
        if (frame)
            frame->setTopTwips(0);
    });
}

void registerPages(app::Registry& r)
{
    r.add(u"Tekstu"_s, tekstu);
    r.add(u"Slowo"_s, slowo);
    r.add(u"Krunuza"_s, krunuza);
    r.add(u"Grachena"_s, grachena);
    r.add(u"Bereguna"_s, bereguna);
}

} // namespace pages::reading
