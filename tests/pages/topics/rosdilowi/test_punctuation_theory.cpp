// The punctuation theory pages where they differ from the rest: the two bars of Odnoridni, each
// moving the frame by its own value, and a page that keeps its place while the pupil is away.
#include <QScrollBar>

#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

class PunctuationTheory : public QObject {
    Q_OBJECT
private slots:
    // The frame follows whichever bar changed last; neither bar follows the other. End on the
    // sliver sends the frame far above the window, and the page scroll brings it back.
    void odnoridniHasTwoBarsOfTheirOwn()
    {
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, u"Odnoridni"_s);
        auto* frame = p->control<page::Frame>(u"Frame1"_s);
        auto* sliver = p->control<QScrollBar>(u"VScroll1"_s);
        auto* scroll = p->control<QScrollBar>(u"VScroll2"_s);
        QVERIFY(sliver && scroll);

        QTest::keyClick(scroll, Qt::Key_PageDown);
        QTest::keyClick(scroll, Qt::Key_PageDown);
        QCOMPARE(frame->topTwips(), -2000);
        QTest::keyClick(sliver, Qt::Key_End);
        QCOMPARE(sliver->value(), 32767);
        QCOMPARE(frame->topTwips(), -32767);
        QVERIFY(frame->geometry().bottom() < 0);
        QCOMPARE(scroll->value(), 2000);
        QTest::keyClick(scroll, Qt::Key_Up);
        QCOMPARE(frame->topTwips(), -1000);
        QCOMPARE(sliver->value(), 32767);
        QTest::keyClick(scroll, Qt::Key_End);
        QCOMPARE(frame->topTwips(), -10767);
    }

    // The page scroll lies over the sliver but for a strip at its left, where the sliver takes
    // the click; the sliver sits in the focus order between the contents button and VScroll2.
    void theSliverShowsAtTheLeftOfThePageScroll()
    {
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, u"Odnoridni"_s);
        QCOMPARE(p->childAt(page::px(10440) + 2, 1), p->control(u"VScroll1"_s));
        QCOMPARE(p->childAt(page::px(10620), 1), p->control(u"VScroll2"_s));
        QStringList chain;
        QWidget* w = p->control(u"Command2"_s);
        for (int i = 0; i < 4; ++i) {
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            chain << w->objectName();
        }
        QCOMPARE(chain, (QStringList{u"Command1"_s, u"VScroll1"_s, u"VScroll2"_s, u"Command3"_s}));
    }

    // Left by any of its buttons and reached again from the section page, a page shows the part
    // of its text it was left at.
    void aPageKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("return") << u"Command1"_s;
        QTest::newRow("contents") << u"Command2"_s;
        QTest::newRow("revision") << u"Command3"_s;
    }
    void aPageKeepsItsPlace()
    {
        QFETCH(QString, leaveBy);
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, u"Wstawni"_s);
        auto* bar = p->control<QScrollBar>(u"VScroll1"_s);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QTest::keyClick(bar, Qt::Key_PageDown);
        testing::click(testing::find(p, leaveBy));
        QVERIFY(!p->isVisible());
        testing::click(testing::find(testing::open(*r, u"Rosdilowi1"_s), u"Label2"_s));
        QCOMPARE(r->shown(), p);
        QCOMPARE(bar->value(), 2000);
        QCOMPARE(p->control<page::Frame>(u"Frame1"_s)->topTwips(), -2000);
    }
};

QTEST_MAIN(PunctuationTheory)
#include "test_punctuation_theory.moc"
