// The page model: how a description becomes a window and how its controls behave.
#include "tests/support.h"
#include "page/pictures.h"
#include "page/units.h"
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

using namespace page;
using namespace Qt::StringLiterals;

class PageModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PageWindow> build(const PageDesc& d)
    {
        auto w = std::make_unique<PageWindow>(d, nullptr);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        return w;
    }

private slots:
    void initTestCase() { testing::textbook(); }

    void units_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("whole") << 1215 << 81;
        QTest::newRow("rounds up") << 1008 << 67;
        QTest::newRow("rounds down") << 1006 << 67;
        QTest::newRow("negative") << -600 << -40;
        QTest::newRow("negative rounds") << -1000 << -67;
    }
    void units()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(px(twips), pixels);
    }

    void colours()
    {
        QCOMPARE(bgr(0x0080FF80), QColor(128, 255, 128));
        QCOMPARE(bgr(0x0080C0FF), QColor(255, 192, 128));
        QCOMPARE(toBgr(QColor(192, 255, 255)), 0x00FFFFC0u);
    }

    // A drawing drawn ahead at build time is the same picture as one drawn when shown.
    void drawingsDrawnAhead()
    {
        const QSize size(61, 452);  // the contents page's sunflower
        const QImage ahead = Pictures::pixmap(u"sunflower_87x332"_s, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage now = Pictures::renderSvg(u"sunflower_87x332"_s, size);
        QCOMPARE(ahead.size(), size);
        QVERIFY(ahead == now);
    }

    // A button stays in front of a label placed after it in the same container.
    void layering()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 3000, 3000);
        auto f = d.frame(u"Frame1"_s, 0, 0, 3000, 3000);
        f.button(u"Command1"_s, 300, 300, 1500, 600);
        f.label(u"Label1"_s, 0, 0, 3000, 3000).caption(u"over"_s);
        int clicks = 0, labelClicks = 0;
        d.wire([&](PageWindow& w) {
            onClick(w.control(u"Command1"_s), [&] { ++clicks; });
            onClick(w.control(u"Label1"_s), [&] { ++labelClicks; });
        });
        auto w = build(d);
        QWidget* frame = w->control(u"Frame1"_s);
        QCOMPARE(frame->childAt(px(600), px(500)), w->control(u"Command1"_s));
        testing::clickAt(frame, QPoint(px(600), px(500)));
        QCOMPARE(clicks, 1);
        QCOMPARE(labelClicks, 0);
        testing::clickAt(frame, QPoint(px(2500), px(2500)));
        QCOMPARE(labelClicks, 1);
    }

    // A frame clips what lies outside it, also at negative positions.
    void frameClips()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 3000);
        auto f = d.frame(u"Frame1"_s, 1500, 0, 1500, 1500);
        f.button(u"Command1"_s, -750, 0, 1500, 750);
        auto w = build(d);
        QWidget* b = w->control(u"Command1"_s);
        QCOMPARE(b->pos(), QPoint(-50, 0));
        QCOMPARE(w->childAt(px(1000), px(300)), nullptr);
        QCOMPARE(w->childAt(px(1800), px(300)), b);
    }

    // Every option button placed directly in one container is one exclusive group, whatever
    // its array; another container holds a group of its own.
    void exclusiveGroups()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 9000, 6000);
        auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000);
        f.option(u"Option1(0)"_s, 0, 0, 2000, 300);
        f.option(u"Option1(1)"_s, 0, 400, 2000, 300);
        f.option(u"Option2(0)"_s, 3000, 0, 2000, 300);
        f.option(u"Option2(3)"_s, 3000, 400, 2000, 300).hidden();
        auto g = d.frame(u"Frame2"_s, 0, 3000, 9000, 3000);
        g.option(u"Option5(0)"_s, 0, 0, 2000, 300);
        auto w = build(d);
        auto opt = [&](const QString& id) { return w->control<QAbstractButton>(id); };
        testing::click(opt(u"Option1(0)"_s));
        testing::click(opt(u"Option5(0)"_s));
        QVERIFY(opt(u"Option1(0)"_s)->isChecked());
        QVERIFY(opt(u"Option5(0)"_s)->isChecked());
        testing::click(opt(u"Option2(0)"_s));
        QVERIFY(opt(u"Option2(0)"_s)->isChecked());
        QVERIFY(!opt(u"Option1(0)"_s)->isChecked());
        QVERIFY(opt(u"Option5(0)"_s)->isChecked());
        QVERIFY(!opt(u"Option2(3)"_s)->isVisible());
        QCOMPARE(w->findChildren<QAbstractButton*>(QRegularExpression(u"^Option2\\("_s)).size(), 2);
    }

    // An option alone in its container stays chosen when clicked again.
    void loneOptionStaysChosen()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 3000);
        d.frame(u"Frame1"_s, 0, 0, 6000, 3000).option(u"Option1(0)"_s, 0, 0, 2000, 300);
        auto w = build(d);
        auto* o = w->control<QAbstractButton>(u"Option1(0)"_s);
        testing::click(o);
        testing::click(o);
        QVERIFY(o->isChecked());
    }

    // A check box's caption wraps in its width and the whole box takes the click.
    void checkBoxTakesClickAnywhere()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 3000);
        d.frame(u"Frame1"_s, 0, 0, 6000, 3000).checkBox(u"Check1"_s, 0, 0, 3000, 900).caption(u"Довге твердження, що переноситься на кілька рядків"_s);
        auto w = build(d);
        auto* c = w->control<QAbstractButton>(u"Check1"_s);
        QSignalSpy spy(c, &QAbstractButton::clicked);
        testing::clickAt(c, QPoint(c->width() - 3, c->height() - 3));
        testing::clickAt(c, QPoint(c->width() - 3, 2));
        QCOMPARE(spy.count(), 2);
        QVERIFY(!c->isChecked());
    }

    // The text box tells of every change: typing, deleting, pasting; it has no length limit
    // and takes any text.
    void textBoxChanges()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 3000);
        d.frame(u"Frame1"_s, 0, 0, 6000, 3000).textBox(u"Text1"_s, 120, 120, 1500, 375).caption(u"ab"_s);
        auto w = build(d);
        auto* t = w->control<QLineEdit>(u"Text1"_s);
        QCOMPARE(t->text(), u"ab"_s);
        QSignalSpy spy(t, &QLineEdit::textChanged);
        t->setFocus();
        t->end(false);
        QTest::keyClick(t, Qt::Key_C);
        QTest::keyClick(t, Qt::Key_Backspace);
        QTest::keyClick(t, Qt::Key_Home);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(t->text(), u"b"_s);

        const QString big = QString(100000, u'ж') + u"\U0001F600\u0007\u0301"_s;
        QApplication::clipboard()->setText(big);
        t->selectAll();
        QTest::keySequence(t, QKeySequence::Paste);
        QCOMPARE(spy.count(), 4);
        QVERIFY(t->text().startsWith(QString(100000, u'ж')));
        QVERIFY(t->text().size() >= 100001);
        t->grab();
    }

    // The page scroll: the frame's Top follows each completed change of the value; its design
    // Top holds only until the first change.
    void pageScroll()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 4500);
        d.frame(u"Frame1"_s, 0, 360, 5700, 9000);
        d.vscroll(u"VScroll1"_s, 5700, 0, 255, 4500).max(4767).steps(1000, 1000).moves(u"Frame1"_s);
        auto w = build(d);
        auto* frame = w->control<Frame>(u"Frame1"_s);
        auto* bar = w->control<QScrollBar>(u"VScroll1"_s);
        QCOMPARE(frame->topTwips(), 360);
        QCOMPARE(bar->maximum(), 4767);

        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(bar->value(), 1000);
        QCOMPARE(frame->topTwips(), -1000);
        QCOMPARE(frame->y(), px(-1000));
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(frame->topTwips(), 0);

        for (int i = 0; i < 6; ++i)
            QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 4767);
        QCOMPARE(frame->topTwips(), -4767);

        // Dragging the box moves the frame only when the box is released.
        bar->setSliderDown(true);
        bar->setSliderPosition(2000);
        QCOMPARE(frame->topTwips(), -4767);
        bar->setSliderDown(false);
        QCOMPARE(frame->topTwips(), -2000);
    }

    void scrollDefaultsToFullRange()
    {
        PageDesc d(u"Fixture"_s, u"x"_s, 6000, 4500);
        d.frame(u"Frame1"_s, 0, 0, 5700, 9000);
        d.vscroll(u"VScroll1"_s, 5700, 0, 255, 4500).moves(u"Frame1"_s);
        auto w = build(d);
        auto* bar = w->control<QScrollBar>(u"VScroll1"_s);
        QCOMPARE(bar->maximum(), 32767);
        QCOMPARE(bar->singleStep(), 1);
    }

    void windowOfTheDescription()
    {
        PageDesc d(u"Fixture"_s, u"Електронний посібник. Зорелинка "_s, 9330, 5970);
        d.fixedBorder().background(0x00C0FFC0);
        auto w = build(d);
        QCOMPARE(w->objectName(), u"Fixture"_s);
        QCOMPARE(w->windowTitle(), u"Електронний посібник. Зорелинка "_s);
        QCOMPARE(w->size(), QSize(622, 398));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 255, 192));
    }
};

QTEST_MAIN(PageModel)
#include "test_page_model.moc"
