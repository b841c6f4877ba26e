// Silent reading: the reading menu opens each text; "Тести" covers the text and shows the
// questions, bringing the frame to its top while the page scroll keeps its value; each question
// takes one choice for the run; the keys; a page left and opened again as it was.
#include "tests/pages/topics/sheet.h"
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// One text page: its option arrays by question and the Index of each right option.
struct Text {
    QString page, menuLabel;
    QStringList arrays;
    QString keys;        // the right Index of questions 1 to 12
    int firstItem = 1;   // the number question 1's verdict labels carry
};

const std::vector<Text>& texts()
{
    static const std::vector<Text> all = [] {
        QStringList plain, grachena{u"Option13"_s};
        for (int q = 1; q <= 12; ++q)
            plain << u"Option%1"_s.arg(q);
        for (int q = 2; q <= 12; ++q)
            grachena << u"Option%1"_s.arg(q);
        return std::vector<Text>{{u"Slowo"_s, u"Label1"_s, plain, u"231303230300"_s},
                                 {u"Krunuza"_s, u"Label3"_s, plain, u"023132100321"_s},
                                 {u"Grachena"_s, u"Label4"_s, grachena, u"012323123200"_s, 0},
                                 {u"Bereguna"_s, u"Label5"_s, plain, u"203021331233"_s}};
    }();
    return all;
}

const Text& text(const QString& page)
{
    for (const Text& t : texts())
        if (t.page == page)
            return t;
    qFatal("no text page %s", qPrintable(page));
}

QString option(const Text& t, int q, int index) { return t.arrays[q - 1] + u'(' + QString::number(index) + u')'; }

// The name of the verdict label of option Index of question q: p.. when it is the key, n.. else.
QString verdict(const Text& t, int q, int index)
{
    const bool right = t.keys[q - 1].digitValue() == index;
    return exercise::verdictName(right, q == 1 ? t.firstItem : q, index + 1);
}

// A text page opened from the contents page through the reading menu.
struct Page : testing::Sheet {
    const Text& t;
    explicit Page(const QString& name) : testing::Sheet(u"Smict"_s, u"Label11"_s, text(name).menuLabel), t(text(name)) {}

    QScrollBar* bar() const { return qobject_cast<QScrollBar*>((*this)[u"VScroll1"_s]); }
    int frameTop() const { return qobject_cast<page::Frame*>((*this)[u"Frame1"_s])->topTwips(); }
    void scroll(int value) const { bar()->setValue(value); }
    void answer(int q, int index) const { press(option(t, q, index)); }
    // The verdict label of option Index of question q, named p.. or n.. whichever the page has.
    QWidget* verdictOf(int q, int index) const
    {
        const int item = q == 1 ? t.firstItem : q;
        QWidget* v = page()->control(exercise::verdictName(true, item, index + 1));
        return v ? v : (*this)[exercise::verdictName(false, item, index + 1)];
    }
    bool chosen(int q, int index) const { return qobject_cast<QAbstractButton*>((*this)[option(t, q, index)])->isChecked(); }
    // The Indexes of question q's options that are enabled, and of those whose verdict shows.
    QString enabledOf(int q) const
    {
        QString out;
        for (int i = 0; i < 4; ++i)
            if (enabled(option(t, q, i)))
                out += QString::number(i);
        return out;
    }
    QString verdictsOf(int q) const
    {
        QString out;
        for (int i = 0; i < 4; ++i)
            if (QWidget* v = verdictOf(q, i); v && v->isVisible())
                out += QString::number(i);
        return out;
    }
    int verdictsShown() const
    {
        int n = 0;
        for (int q = 1; q <= 12; ++q)
            n += int(verdictsOf(q).size());
        return n;
    }
    // Whether the questions and all their options are on view.
    bool questionsShown() const
    {
        for (int q = 1; q <= 12; ++q)
            for (int i = 0; i < 4; ++i)
                if (!(*this)[option(t, q, i)]->isVisible())
                    return false;
        return true;
    }
};

void addTexts()
{
    QTest::addColumn<QString>("name");
    for (const Text& t : texts())
        QTest::newRow(qPrintable(t.page)) << t.page;
}

// The labels "Тести" shows: the two cover labels, the question title and the twelve question
// labels (the verdict labels are named p.. and n..).
QList<page::Label*> setLabels(const Page& p)
{
    QList<page::Label*> out;
    for (auto* l : p[u"Frame1"_s]->findChildren<page::Label*>())
        if (l->objectName().startsWith(u"Label"_s))
            out << l;
    return out;
}

} // namespace

class TextPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void menuOpensEachText_data() { addTexts(); }
    // Each menu label opens its text, in the reading state; "Повернутися" goes back to the menu,
    // "Зміст" to the contents page.
    void menuOpensEachText()
    {
        QFETCH(QString, name);
        Page p(name);
        QCOMPARE(p.page()->name(), name);
        QCOMPARE(p.menu()->name(), u"Tekstu"_s);
        QVERIFY(!p.questionsShown());
        QCOMPARE(setLabels(p).size(), 15);
        for (QWidget* l : setLabels(p))
            QVERIFY2(!l->isVisible(), qPrintable(l->objectName()));
        for (auto* img : p.page()->findChildren<page::Image*>())
            if (img->objectName() != u"Image2"_s && img->objectName() != u"Image2(0)"_s)
                QVERIFY(img->isVisible());
        p.press(u"Command3"_s);
        QCOMPARE(p.book().shown()->name(), u"Tekstu"_s);
        testing::click(testing::find(p.book().shown(), p.t.menuLabel));
        QCOMPARE(p.book().shown(), p.page());
        p.press(u"Command1"_s);
        QCOMPARE(p.book().shown()->name(), u"Smict"_s);
        QCOMPARE(testing::visiblePages(p.book()), QStringList{u"Smict"_s});
    }

    void testsButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scrolled");
        for (const Text& t : texts()) {
            QTest::addRow("%s at the top", qPrintable(t.page)) << t.page << 0;
            QTest::addRow("%s scrolled to 5000", qPrintable(t.page)) << t.page << 5000;
            QTest::addRow("%s at the end", qPrintable(t.page)) << t.page << -1;
        }
    }
    // "Тести" shows the cover, the title and the questions with no verdict, puts the frame at its
    // top and leaves the scroll bar's value; the next step of the bar places the frame by it.
    void testsButton()
    {
        QFETCH(QString, name);
        QFETCH(int, scrolled);
        Page p(name);
        const int value = scrolled < 0 ? p.bar()->maximum() : scrolled;
        p.scroll(value);
        QCOMPARE(p.frameTop(), -value);
        p.press(u"Command2"_s);
        QCOMPARE(p.frameTop(), 0);
        QCOMPARE(p.bar()->value(), value);
        QVERIFY(p.questionsShown());
        for (QWidget* l : setLabels(p))
            QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
        QCOMPARE(p.verdictsShown(), 0);
        QVERIFY(p.enabled(u"Command2"_s) && p.shown(u"Command2"_s));

        p.bar()->triggerAction(value == p.bar()->maximum() ? QAbstractSlider::SliderSingleStepSub
                                                            : QAbstractSlider::SliderSingleStepAdd);
        const int stepped = value == p.bar()->maximum() ? value - 1000 : value + 1000;
        QCOMPARE(p.bar()->value(), stepped);
        QCOMPARE(p.frameTop(), -stepped);
        p.scroll(0);
        QCOMPARE(p.frameTop(), 0);
    }

    // Pressed again after answering and scrolling, "Тести" only brings the frame back to its top.
    void testsPressedAgain()
    {
        Page p(u"Krunuza"_s);
        p.press(u"Command2"_s);
        p.answer(1, 1);
        p.answer(12, 1);
        p.scroll(7000);
        const QString enabled1 = p.enabledOf(1), enabled12 = p.enabledOf(12);
        p.press(u"Command2"_s);
        QCOMPARE(p.frameTop(), 0);
        QCOMPARE(p.bar()->value(), 7000);
        QCOMPARE(p.enabledOf(1), enabled1);
        QCOMPARE(p.enabledOf(12), enabled12);
        QCOMPARE(p.verdictsOf(1), u"1"_s);
        QCOMPARE(p.verdictsOf(12), u"1"_s);
        QCOMPARE(p.verdictsShown(), 2);
        QVERIFY(p.shown(u"Label2"_s) && p.shown(u"Label1"_s));
    }

    void coverHidesTheText_data() { addTexts(); }
    // Shown, the cover hides every text picture but what lies behind the question title (on
    // Krunuza a strip at the first picture's top), and the questions lie on the cover.
    void coverHidesTheText()
    {
        QFETCH(QString, name);
        Page p(name);
        p.press(u"Command2"_s);
        QRegion cover, questions;
        QRect title;
        for (page::Label* l : setLabels(p)) {
            if (l->text().isEmpty())
                cover += l->geometry();
            else if (!l->text().front().isDigit())
                title = l->geometry();
            else
                questions += l->geometry();
        }
        QVERIFY(!title.isEmpty());
        for (auto* img : p[u"Frame1"_s]->findChildren<page::Image*>()) {
            const QRegion uncovered = QRegion(img->geometry()) - cover;
            QVERIFY2(uncovered.isEmpty() || uncovered.boundingRect().bottom() < title.bottom(),
                     qPrintable(img->objectName()));
        }
        for (int q = 1; q <= 12; ++q)
            for (int i = 0; i < 4; ++i) {
                questions += p[option(p.t, q, i)]->geometry();
                questions += p.verdictOf(q, i)->geometry();
            }
        QVERIFY((questions - cover).isEmpty());
    }

    void questionLocksAtItsFirstChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("choice");
        QTest::newRow("Slowo 1, right, bottom left") << u"Slowo"_s << 1 << 2;
        QTest::newRow("Slowo 1, wrong, top right") << u"Slowo"_s << 1 << 3;
        QTest::newRow("Grachena 1, right") << u"Grachena"_s << 1 << 0;
        QTest::newRow("Grachena 1, wrong") << u"Grachena"_s << 1 << 1;
        QTest::newRow("Bereguna 7, right") << u"Bereguna"_s << 7 << 3;
        QTest::newRow("Bereguna 7, wrong") << u"Bereguna"_s << 7 << 1;
        QTest::newRow("Krunuza 5, wrong") << u"Krunuza"_s << 5 << 2;
    }
    // The first choice shows its own verdict and disables the other three options, the right one
    // among them; the choice in another question takes the mark, not the verdict or the locks;
    // the one enabled option chosen again shows the same verdict.
    void questionLocksAtItsFirstChoice()
    {
        QFETCH(QString, name);
        QFETCH(int, question);
        QFETCH(int, choice);
        Page p(name);
        p.press(u"Command2"_s);
        p.answer(question, choice);
        const QString only = QString::number(choice);
        QCOMPARE(p.enabledOf(question), only);
        QCOMPARE(p.verdictsOf(question), only);
        const bool right = p.t.keys[question - 1].digitValue() == choice;
        QCOMPARE(exercise::saysRight(p.verdictOf(question, choice)), right);
        QCOMPARE(p.verdictsShown(), 1);

        const int other = question == 1 ? 2 : 1;
        p.answer(other, 0);
        QVERIFY(!p.chosen(question, choice));
        QVERIFY(p.chosen(other, 0));
        QCOMPARE(p.enabledOf(question), only);
        QCOMPARE(p.verdictsOf(question), only);

        p.answer(question, choice);
        QVERIFY(p.chosen(question, choice));
        QVERIFY(!p.chosen(other, 0));
        QCOMPARE(p.enabledOf(question), only);
        QCOMPARE(p.verdictsOf(question), only);
        QCOMPARE(p.enabledOf(other), u"0"_s);
        QCOMPARE(p.verdictsShown(), 2);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        for (const Text& t : texts())
            for (int offset = 0; offset < 4; ++offset)
                QTest::addRow("%s, key + %d", qPrintable(t.page), offset) << t.page << offset;
    }
    // Every question answered, in the order 12 down to 1, with the option offset places past the
    // key: offset 0 shows twelve blue "правильно", any other twelve red "неправильно". Only
    // the last choice keeps its mark, and nothing else appears.
    void keys()
    {
        QFETCH(QString, name);
        QFETCH(int, offset);
        Page p(name);
        p.press(u"Command2"_s);
        const int before = int(p.page()->findChildren<QWidget*>().size());
        for (int q = 12; q >= 1; --q) {
            const int index = (p.t.keys[q - 1].digitValue() + offset) % 4;
            p.answer(q, index);
            QWidget* v = p.verdictOf(q, index);
            QVERIFY(v);
            QVERIFY2(v->objectName() == verdict(p.t, q, index) && v->isVisible(), qPrintable(v->objectName()));
            QCOMPARE(page::captionOf(v), offset == 0 ? u"правильно"_s : u"неправильно"_s);
            QCOMPARE(v->palette().color(QPalette::WindowText),
                     page::bgr(offset == 0 ? exercise::kBlue : exercise::kRed));
        }
        QCOMPARE(p.verdictsShown(), 12);
        int marked = 0;
        for (int q = 1; q <= 12; ++q)
            for (int i = 0; i < 4; ++i)
                marked += int(p.chosen(q, i));
        QCOMPARE(marked, 1);
        QVERIFY(p.chosen(1, (p.t.keys[0].digitValue() + offset) % 4));
        QCOMPARE(int(p.page()->findChildren<QWidget*>().size()), before);
        QCOMPARE(p.book().shown(), p.page());
    }

    // Left by either button after "Тести" and some answers, the page comes back from the reading
    // menu covered, answered and scrolled as it was.
    void keptWhenLeftAndShownAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("way");
        for (const Text& t : texts()) {
            QTest::addRow("%s by Повернутися", qPrintable(t.page)) << t.page << u"Command3"_s << QStringList{t.menuLabel};
            QTest::addRow("%s by Зміст", qPrintable(t.page))
                << t.page << u"Command1"_s << QStringList{u"Label11"_s, t.menuLabel};
        }
    }
    void keptWhenLeftAndShownAgain()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QStringList, way);
        Page p(name);
        p.press(u"Command2"_s);
        p.answer(2, 0);
        p.answer(11, 3);
        p.scroll(3000);
        p.leaveAndReturn(button, way);
        QCOMPARE(p.book().shown(), p.page());
        QVERIFY(p.questionsShown());
        for (QWidget* l : setLabels(p))
            QVERIFY(l->isVisible());
        QCOMPARE(p.bar()->value(), 3000);
        QCOMPARE(p.frameTop(), -3000);
        QCOMPARE(p.enabledOf(2), u"0"_s);
        QCOMPARE(p.verdictsOf(2), u"0"_s);
        QCOMPARE(p.enabledOf(11), u"3"_s);
        QCOMPARE(p.verdictsOf(11), u"3"_s);
        QCOMPARE(p.verdictsShown(), 2);
        QVERIFY(p.chosen(11, 3));
    }
};

QTEST_MAIN(TextPages)
#include "test_text_pages.moc"
