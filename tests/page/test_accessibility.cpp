// What a screen reader hears of a page's controls and what it can do with them.
#include "tests/support.h"
#include "exercise/exercise.h"
#include "page/accessible.h"
#include "page/chain.h"
#include <QAccessible>

using namespace page;
using namespace Qt::StringLiterals;

namespace {

struct Followed : Navigator {
    QStringList targets;
    void follow(PageWindow&, const QString& target) override { targets << target; }
    void closed(PageWindow&) override {}
};

QAccessibleInterface* reader(QWidget* w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

QStringList actionsOf(QAccessibleInterface* a)
{
    QAccessibleActionInterface* act = a ? a->actionInterface() : nullptr;
    return act ? act->actionNames() : QStringList();
}

void press(QAccessibleInterface* a) { a->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

// A page of every kind of control the pages draw themselves.
PageDesc fixture()
{
    PageDesc d(u"Fixture"_s, u"Сторінка"_s, 9000, 7500);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 7500).caption(blanks(12) + u"Частини  мови"_s + blanks(20));
    f.label(u"Label1"_s, 120, 480, 4000, 300).caption(u"  Прочитайте   речення.  "_s);
    f.label(u"Label2"_s, 120, 840, 4000, 300).caption(blanks(9));
    f.label(u"Label3"_s, 120, 1200, 4000, 300).caption(u" Вправи"_s).border().link(u"Testu"_s);
    f.label(u"Label4"_s, 120, 1560, 4000, 300).caption(u"Зміст"_s).hidden().link(u"Smict"_s);
    f.image(u"Image1"_s, 4500, 480, 4000, 3000).picture(u"adverb_count_sentences"_s);
    f.image(u"Image2"_s, 120, 1920, 1500, 900).picture(u"sunflower_87x332"_s).stretch();
    // A click-the-word item: a text with a blank where its target word stands, the word over it.
    f.label(u"Label5"_s, 120, 3000, 4000, 300).caption(u"Сонце         зійшло."_s);
    exercise::wordLabel(f, u"Label6"_s, 840, 3000, 700, 300, u"рано"_s, false);
    exercise::verdictLabel(f, u"p1"_s, 4500, 3600, exercise::Verdict::Right);
    exercise::verdictLabel(f, u"n1"_s, 4500, 3600, exercise::Verdict::Wrong);
    exercise::wire(d, exercise::WordText{{u"Label5"_s}, {u"Label6"_s}, u"p1"_s, u"n1"_s});
    auto bar = d.frame(u"Frame2"_s, 0, 6600, 9000, 900).caption(u"Frame2"_s);
    bar.image(u"Image3"_s, 0, 0, 9000, 900).picture(u"banner_585x41"_s).stretch();
    Chain({u"Before"_s, u"Fixture"_s, u"After"_s})
        .arrows(bar, u"Fixture"_s, {u"Image4"_s, 120, 120, 1365, 465}, {u"Image5"_s, 7200, 120, 1365, 465});
    return d;
}

} // namespace

class Accessibility : public QObject {
    Q_OBJECT

    Followed followed_;
    std::unique_ptr<PageWindow> page_;

private slots:
    void initTestCase()
    {
        testing::textbook();
        page_ = std::make_unique<PageWindow>(fixture(), &followed_);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }
    void cleanupTestCase() { page_.reset(); }
    void init() { followed_.targets.clear(); }

    void readAloud_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pressable");
        const int text = QAccessible::StaticText, link = QAccessible::Link;
        QTest::newRow("label, blanks trimmed") << u"Label1"_s << text << u"Прочитайте речення."_s << false;
        QTest::newRow("label of blanks only") << u"Label2"_s << text << QString() << false;
        QTest::newRow("menu label") << u"Label3"_s << link << u"Вправи"_s << true;
        QTest::newRow("decorative picture") << u"Image2"_s << int(QAccessible::Graphic) << QString() << false;
        QTest::newRow("text of a click-the-word item") << u"Label5"_s << text << u"Сонце зійшло."_s << true;
        QTest::newRow("word of a click-the-word item") << u"Label6"_s << text << u"рано"_s << true;
        QTest::newRow("back arrow") << u"Image4"_s << link << u"Назад"_s << true;
        QTest::newRow("next arrow") << u"Image5"_s << link << u"Далі"_s << true;
        QTest::newRow("frame with a padded title") << u"Frame1"_s << int(QAccessible::Grouping) << u"Частини мови"_s << false;
        QTest::newRow("frame's own name under a banner") << u"Frame2"_s << int(QAccessible::Grouping) << QString() << false;
    }
    void readAloud()
    {
        QFETCH(QString, id);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, pressable);
        QAccessibleInterface* a = reader(page_->control(id));
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(actionsOf(a).contains(QAccessibleActionInterface::pressAction()), pressable);
        if (pressable)
            QCOMPARE(actionsOf(a).first(), QAccessibleActionInterface::pressAction());
        QCOMPARE(bool(a->state().linked), role == QAccessible::Link);
    }

    // What the label shows keeps every blank; only what is read out is trimmed.
    void shownCaptionKeepsBlanks()
    {
        QCOMPARE(captionOf(page_->control(u"Label1"_s)), u"  Прочитайте   речення.  "_s);
    }

    // A text picture is read as the text it draws, without its markup.
    void textPictureReadAsText()
    {
        QAccessibleInterface* a = reader(page_->control(u"Image1"_s));
        QCOMPARE(a->role(), QAccessible::StaticText);
        const QString said = a->text(QAccessible::Name);
        QVERIFY2(said.contains(u"Уранці ми з класом вирушили в похід до лісового озера."_s), qPrintable(said));
        QVERIFY(!said.contains(u'<'));
    }

    // Pressing a link follows it; a hidden link can be pressed by no one.
    void linkFollowedByItsAction_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("followed");
        QTest::newRow("menu label") << u"Label3"_s << QStringList{u"Testu"_s};
        QTest::newRow("back arrow") << u"Image4"_s << QStringList{u"Before"_s};
        QTest::newRow("next arrow") << u"Image5"_s << QStringList{u"After"_s};
        QTest::newRow("hidden link") << u"Label4"_s << QStringList{};
    }
    void linkFollowedByItsAction()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, followed);
        press(reader(page_->control(id)));
        QCOMPARE(followed_.targets, followed);
    }

    // A click-the-word item answered without a mouse: pressing the word is right, the text wrong.
    void wordPressedAsClicked()
    {
        QWidget* right = page_->control(u"p1"_s);
        QWidget* wrong = page_->control(u"n1"_s);
        press(reader(page_->control(u"Label6"_s)));
        QVERIFY(right->isVisible());
        QVERIFY(!wrong->isVisible());
        press(reader(page_->control(u"Label5"_s)));
        QVERIFY(!right->isVisible());
        QVERIFY(wrong->isVisible());
    }

    // A caption changed by the page is read out as it now stands.
    void changedCaptionReadAsItStands()
    {
        auto* label = page_->control<Label>(u"Label1"_s);
        label->setText(u" 42 "_s);
        QCOMPARE(reader(label)->text(QAccessible::Name), u"42"_s);
        label->setText(u"  Прочитайте   речення.  "_s);
    }

    // On every page of the textbook each link can be told apart and followed without a mouse.
    void everyLinkNamedAndPressable()
    {
        auto book = testing::textbook();
        for (const QString& name : book->names()) {
            PageWindow* p = book->show(name);
            for (const Link& l : book->describe(name).links) {
                QAccessibleInterface* a = reader(p->control(l.control));
                QVERIFY2(a, qPrintable(name + u' ' + l.control));
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(name + u' ' + l.control + u" has no name"_s));
                QVERIFY2(actionsOf(a).contains(QAccessibleActionInterface::pressAction()),
                         qPrintable(name + u' ' + l.control + u" cannot be pressed"_s));
            }
        }
    }
};

QTEST_MAIN(Accessibility)
#include "test_accessibility.moc"
