// The theory page kind: what lies in front of what, where the title stands, label tables on their
// rules, and the page scroll at the ends of its range.
#include <QScrollBar>

#include "page/theory.h"
#include "page/units.h"
#include "tests/support.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace {

// A small theory page: a scrolling frame under a bar with one button in it and one on the window.
Theory fixture(int frameTop = 0)
{
    Theory t;
    t.name = u"Fixture"_s;
    t.caption = u"Зорелинка"_s;
    t.clientWidth = 6000;
    t.clientHeight = 4500;
    t.frame = {0, frameTop, 6000, 12000};
    t.scrolls = {{u"VScroll1"_s, {5700, 0, 255, 3600}, 8767}};
    t.bar = {u"Frame2"_s, {0, 3600, 0, 900}, 0x00C0FFC0, {0, 120, 6000, 615}};
    t.buttons = {
        {u"Command1"_s, u"Дієслово"_s, {600, 240, 1500, 375}, u"Elsewhere"_s},
        {u"Command2"_s, u"Зміст"_s, {2400, 3720, 1500, 375}, u"Elsewhere"_s, true},
    };
    return t;
}

// The widget drawn at a point of the window, in front of all others there.
QWidget* frontAt(QWidget* window, QWidget* of, QPoint at)
{
    return window->childAt(of->mapTo(window, at));
}

} // namespace

class TheoryKind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    // Patches and rules lie in front of the picture they cross even when the page names them
    // first; the bar lies over the scrolling frame and a button on the window over the bar.
    void stacking()
    {
        PageDesc d = theoryPage(fixture());
        auto f = d.at(u"Frame1"_s);
        patch(f, u"Label1"_s, {600, 600, 1500, 600});
        rule(f, u"Line1"_s, {600, 2400, 5400, 2400, 2});
        textPicture(f, u"Image1"_s, {300, 300, 5100, 3000}, u"ture_set"_s);
        auto w = testing::showPage(d);
        QWidget* frame = w->control(u"Frame1"_s);
        QCOMPARE(frontAt(w.get(), frame, {px(1200), px(900)}), w->control(u"Label1"_s));
        // A line takes no clicks; its place among its siblings is the order they are drawn in.
        const QObjectList drawn = frame->children();
        QVERIFY(drawn.indexOf(w->control(u"Line1"_s)) > drawn.indexOf(w->control(u"Image1"_s)));

        auto* bar = w->control<QScrollBar>(u"VScroll1"_s);
        bar->setValue(1000);
        QCOMPARE(frontAt(w.get(), w.get(), {px(300), px(3700)}), w->control(u"Frame2"_s));
        QCOMPARE(frontAt(w.get(), w.get(), {px(3000), px(3900)}), w->control(u"Command2"_s));
        QCOMPARE(frontAt(w.get(), w.get(), {px(5800), px(1000)}), bar);
    }

    void titlePlaces_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<bool>("heading");
        QTest::newRow("frame title") << int(TitlePlace::Frame) << u"  Вид дієслова "_s << false;
        QTest::newRow("heading label") << int(TitlePlace::Heading) << u"   "_s << true;
        QTest::newRow("inside a picture") << int(TitlePlace::Picture) << u"   "_s << false;
        QTest::newRow("none") << int(TitlePlace::None) << u"   "_s << false;
    }
    void titlePlaces()
    {
        QFETCH(int, place);
        QFETCH(QString, frameCaption);
        QFETCH(bool, heading);
        Theory t = fixture();
        t.title.place = TitlePlace(place);
        t.title.text = u"Вид дієслова"_s;
        t.title.before = 2;
        t.title.after = 1;
        t.title.heading = u"Label7"_s;
        t.title.headingAt = {1200, 360, 3000, 375};
        auto w = testing::showPage(theoryPage(t));
        QCOMPARE(w->control<Frame>(u"Frame1"_s)->text(), frameCaption);
        auto* label = w->control<Label>(u"Label7"_s);
        QCOMPARE(label != nullptr, heading);
        if (heading) {
            QCOMPARE(label->text(), u"Вид дієслова"_s);
            QCOMPARE(label->parentWidget(), w->control(u"Frame1"_s));
            QCOMPARE(label->geometry(), QRect(px(1200), px(360), px(3000), px(375)));
        }
    }

    // Every cell's label is transparent, lies inside the rules that bound it, and no rule crosses it,
    // sub-rows spanning only part of the table included.
    void labelTablesLieOnTheirRules()
    {
        PageDesc d = theoryPage(fixture());
        auto f = d.at(u"Frame1"_s);
        LabelTable table;
        table.rules = gridRules({240, 2160, 5400}, {600, 1200, 2400});
        table.rules.push_back({2160, 1800, 5400, 1800});
        table.cells = {
            {240, 600, 2160, 1200, u"Форма"_s},
            {2160, 600, 5400, 1200, u"Член речення"_s},
            {240, 1200, 2160, 2400, u"Інфінітив"_s},
            {2160, 1200, 5400, 1800, u"підмет"_s},
            {2160, 1800, 5400, 2400, u"присудок"_s},
        };
        labelTable(f, table);
        auto w = testing::showPage(d);
        QWidget* frame = w->control(u"Frame1"_s);
        const QList<Label*> labels = frame->findChildren<Label*>(Qt::FindDirectChildrenOnly);
        const QList<Line*> lines = frame->findChildren<Line*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), qsizetype(table.cells.size()));
        QCOMPARE(lines.size(), qsizetype(table.rules.size()));
        for (const LabelTable::Cell& c : table.cells) {
            const QRect cell(QPoint(px(c.left), px(c.top)), QPoint(px(c.right) - 1, px(c.bottom) - 1));
            Label* label = nullptr;
            for (Label* l : labels)
                if (l->text() == c.text)
                    label = l;
            QVERIFY2(label, qPrintable(c.text));
            QVERIFY(label->isTransparent());
            QVERIFY2(cell.adjusted(1, 1, 0, 0).contains(label->geometry()), qPrintable(c.text));
            for (const Line* line : lines) {
                const QRect stroke = QRect(line->from(), line->to()).normalized();
                QVERIFY2(!stroke.intersects(label->geometry()), qPrintable(c.text));
            }
        }
    }

    void scrollAtTheEnds_data()
    {
        QTest::addColumn<int>("designTop");
        QTest::newRow("frame at the top") << 0;
        QTest::newRow("frame set lower") << 360;
    }
    // The frame stands at minus the value from the first change on: at Top 0 at the upper end,
    // at minus the maximum at the lower one, and an arrow past either end moves nothing.
    void scrollAtTheEnds()
    {
        QFETCH(int, designTop);
        auto w = testing::showPage(theoryPage(fixture(designTop)));
        auto* frame = w->control<Frame>(u"Frame1"_s);
        auto* bar = w->control<QScrollBar>(u"VScroll1"_s);
        QCOMPARE(frame->topTwips(), designTop);
        QCOMPARE(frame->y(), px(designTop));
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(frame->topTwips(), designTop);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->value(), 8767);
        QCOMPARE(frame->topTwips(), -8767);
        QTest::keyClick(bar, Qt::Key_Down);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(frame->topTwips(), -8767);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(frame->topTwips(), -7767);
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(frame->topTwips(), 0);
        QCOMPARE(frame->y(), 0);
    }
};

QTEST_MAIN(TheoryKind)
#include "test_theory.moc"
