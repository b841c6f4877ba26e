// The registry and links: pages made once and kept, exactly one page shown, the end of the run.
#include "tests/support.h"
#include <QSignalSpy>

using namespace page;
using namespace Qt::StringLiterals;

namespace {

PageDesc pageWithBox(const QString& name, const QString& target)
{
    PageDesc d(name, name, 6000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 3000);
    f.textBox(u"Text1"_s, 120, 120, 1500, 375);
    f.button(u"Command1"_s, 120, 1200, 1500, 375).link(target);
    f.button(u"Command2"_s, 1800, 1200, 1500, 375).link(u"Unbuilt"_s);
    return d;
}

} // namespace

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void createdOnceAndKept()
    {
        app::Registry r;
        int made = 0;
        r.add(u"A"_s, [&] { ++made; return pageWithBox(u"A"_s, u"B"_s); });
        r.add(u"B"_s, [&] { ++made; return pageWithBox(u"B"_s, u"A"_s); });
        PageWindow* a = r.show(u"A"_s);
        QCOMPARE(made, 1);
        QCOMPARE(r.page(u"B"_s), nullptr);
        testing::type(a->control(u"Text1"_s), u"відповідь"_s);
        for (int i = 0; i < 20; ++i) {
            testing::click(r.shown()->control(u"Command1"_s));
            QCOMPARE(testing::visiblePages(r).size(), 1);
        }
        QCOMPARE(made, 2);
        QCOMPARE(r.shown(), a);
        QCOMPARE(a->control<QLineEdit>(u"Text1"_s)->text(), u"відповідь"_s);
    }

    // A page left and shown again comes back where it was, with its state.
    void comesBackWhereItWas()
    {
        app::Registry r;
        r.add(u"A"_s, [] { return pageWithBox(u"A"_s, u"B"_s); });
        r.add(u"B"_s, [] { return pageWithBox(u"B"_s, u"A"_s); });
        PageWindow* a = r.show(u"A"_s);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        a->move(123, 77);
        testing::type(a->control(u"Text1"_s), u"ще"_s);
        testing::click(a->control(u"Command1"_s));
        QVERIFY(!a->isVisible());
        testing::click(r.shown()->control(u"Command1"_s));
        QCOMPARE(r.shown(), a);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(a->pos(), QPoint(123, 77));
        QCOMPARE(a->control<QLineEdit>(u"Text1"_s)->text(), u"ще"_s);
        QVERIFY(!a->grab().isNull());
    }

    // A link to a page the textbook does not hold yet leaves its page shown.
    void linkToUnbuiltPage()
    {
        app::Registry r;
        r.add(u"A"_s, [] { return pageWithBox(u"A"_s, u"B"_s); });
        PageWindow* a = r.show(u"A"_s);
        testing::click(a->control(u"Command2"_s));
        QCOMPARE(r.shown(), a);
        QVERIFY(a->isVisible());
        testing::click(a->control(u"Command1"_s));
        QCOMPARE(r.shown(), a);
        QCOMPARE(testing::visiblePages(r), QStringList{u"A"_s});
    }

    // Closing the shown page ends the run, hidden pages or not.
    void closingEndsTheRun()
    {
        app::Registry r;
        r.add(u"A"_s, [] { return pageWithBox(u"A"_s, u"B"_s); });
        r.add(u"B"_s, [] { return pageWithBox(u"B"_s, u"A"_s); });
        QSignalSpy finished(&r, &app::Registry::finished);
        PageWindow* a = r.show(u"A"_s);
        testing::click(a->control(u"Command1"_s));
        r.shown()->close();
        QCOMPARE(finished.count(), 1);
    }

    void unknownPage()
    {
        app::Registry r;
        QCOMPARE(r.show(u"Nothing"_s), nullptr);
        QCOMPARE(r.shown(), nullptr);
    }
};

QTEST_MAIN(RegistryTest)
#include "test_registry.moc"
