// The theory pages of the textbook as the pupil meets them: each opened from its section page,
// each left through every one of its buttons, and every line of their texts readable: nothing
// cut off at a label's edge, nothing lying where the page scroll can never bring it into view.
#include <QScrollBar>

#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// The section pages, each with the theory pages its topic labels open.
const QStringList kSections = {u"Rosdilowi1"_s, u"Dijeslowo"_s, u"Dijeprukmetnuk"_s, u"Dijeprusliwnuk"_s,
                               u"Prusliwnuk"_s, u"Prujmennuk"_s, u"Spolychnuk"_s, u"Chastka"_s, u"Wuqyk"_s};

struct TheoryLink {
    QString section, label, page;
};

// Every topic label of the section pages that leads to a page of the textbook.
QList<TheoryLink> theoryLinks(const app::Registry& r)
{
    QList<TheoryLink> links;
    for (const QString& s : kSections)
        for (const page::Link& l : r.describe(s).links)
            if (r.contains(l.target) && !l.target.startsWith(u"Testu_"_s) && l.target != u"Smict"_s &&
                l.target != u"Powtorenna"_s)
                links.append({s, l.control, l.target});
    return links;
}

// Where the page's button bar begins, in window pixels; the window's foot when it has none.
int barTop(page::PageWindow* p)
{
    for (const QString& name : {u"Frame2"_s, u"Frame3"_s})
        if (QWidget* bar = p->control(name); bar && bar->parentWidget() == p && bar->y() > p->height() / 2)
            return bar->y();
    return p->height();
}

} // namespace

class TheoryPages : public QObject {
    Q_OBJECT
private slots:
    void eachButtonLeadsWhereItsKindSays_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");
        auto r = testing::textbook();
        for (const TheoryLink& l : theoryLinks(*r))
            QTest::addRow("%s", qPrintable(l.page)) << l.section << l.label << l.page;
    }
    // Opened by its topic label, the page is the one shown; each of its buttons, clicked where it
    // is seen, shows the contents page, the revision menu, or the page one level up.
    void eachButtonLeadsWhereItsKindSays()
    {
        QFETCH(QString, section);
        QFETCH(QString, label);
        QFETCH(QString, page);
        auto r = testing::textbook();
        const page::PageDesc d = r->describe(page);
        int contents = 0;
        for (const page::Link& link : d.links) {
            testing::click(testing::find(testing::open(*r, section), label));
            QCOMPARE(testing::visiblePages(*r), QStringList{page});
            const QString caption = page::captionOf(testing::find(r->shown(), link.control)).trimmed();
            QString expected = section;
            if (caption == u"Зміст"_s) {
                expected = u"Smict"_s;
                ++contents;
            } else if (caption == u"Повторення"_s) {
                expected = u"Powtorenna"_s;
            }
            testing::click(testing::find(r->shown(), link.control));
            QCOMPARE(testing::visiblePages(*r), QStringList{expected});
        }
        QCOMPARE(contents, 1);
    }

    void everyLineCanBeRead_data()
    {
        QTest::addColumn<QString>("page");
        auto r = testing::textbook();
        for (const TheoryLink& l : theoryLinks(*r))
            QTest::addRow("%s", qPrintable(l.page)) << l.page;
    }
    // Each text label holds its text within its own height, and each text picture's text ends
    // inside its box; and with the page scrolled to its end, the foot of every text stands above
    // the button bar.
    void everyLineCanBeRead()
    {
        QFETCH(QString, page);
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, page);
        auto* frame = p->control<page::Frame>(u"Frame1"_s);
        QVERIFY(frame);
        // The page scroll is the bar in front where a page has two.
        const QList<QScrollBar*> bars = p->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
        const int reach = bars.isEmpty() ? barTop(p) - frame->y() : barTop(p) + page::px(bars.last()->maximum());
        QStringList cut;
        for (auto* l : frame->findChildren<page::Label*>()) {
            if (l->text().trimmed().isEmpty())
                continue;
            const int h = testing::wrappedHeight(l->text(), l->font(), l->width());
            const int slack = QFontMetrics(l->font()).descent() / 2;
            if (h - slack > l->height())
                cut << l->objectName() + u" is cut off: "_s + l->text().left(40);
            if (l->y() + qMin(h, l->height()) - slack > reach)
                cut << l->objectName() + u" ends under the bar"_s;
        }
        for (auto* i : frame->findChildren<page::Image*>()) {
            const int h = i->textHeight();
            if (h > i->height())
                cut << i->objectName() + u" runs past its box: "_s + QString::number(h);
            if (h > 0 && i->y() + h > reach)
                cut << i->objectName() + u" ends under the bar"_s;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(TheoryPages)
#include "test_theory_pages.moc"
