// The capital-letter dictionary: in from the contents page, every letter of Weluka opening the
// first page of its letter, the whole chain walked forth and back, the start and contents buttons
// of every page, and the table's own agreement with the index.
#include "tests/support.h"
#include <QScrollBar>

#include "pages/dictionaries/dictionaries.h"

using namespace Qt::StringLiterals;
using pages::dictionaries::capitalChain;
using pages::dictionaries::capitalLetters;
using pages::dictionaries::capitalPages;

namespace {

// The letters the dictionary has pages for, in the alphabet's order: no Ґ, И, Ї or Ь.
const QString kAlphabet = u"АБВГДЕЄЖЗІЙКЛМНОПРСТУФХЦЧШЩЮЯ"_s;

// The initial letter of a page's entries: the letter of the index label that opens its run.
QHash<QString, QString> letterOfEachPage()
{
    QHash<QString, QString> firstPages;
    for (const auto& l : capitalLetters())
        firstPages.insert(l.target, l.letter);
    QHash<QString, QString> letters;
    QString current;
    for (const QString& page : capitalChain().pages()) {
        current = firstPages.value(page, current);
        letters.insert(page, current);
    }
    return letters;
}

} // namespace

class CapitalChain : public QObject {
    Q_OBJECT
private slots:
    void inFromTheContentsPage();
    void everyLetterOpensTheFirstPageOfItsLetter_data();
    void everyLetterOpensTheFirstPageOfItsLetter();
    void walkedForthAndBack();
    void startAndContentsButtonsOnEveryPage();
    void tableAgreesWithTheIndex();
    void scrollStepsOfTheOddPages_data();
    void scrollStepsOfTheOddPages();
};

void CapitalChain::inFromTheContentsPage()
{
    auto r = testing::textbook();
    testing::click(testing::find(testing::open(*r, u"Smict"_s), u"Label6"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Slownuku"_s});
    testing::click(testing::find(r->shown(), u"Label2"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Weluka"_s});
    testing::click(testing::find(r->shown(), u"Command1"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Slownuku"_s});
    testing::click(testing::find(r->shown(), u"Command2"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Smict"_s});
    testing::click(testing::find(testing::open(*r, u"Weluka"_s), u"Command3"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Smict"_s});

    // The headings, pictures and frames of both pages are no links.
    for (const auto& [page, ids] : {std::pair{u"Slownuku"_s, QStringList{u"Label1"_s, u"Image1"_s, u"Image2"_s}},
                                    std::pair{u"Weluka"_s, QStringList{u"Label2"_s, u"Image1"_s, u"Image4"_s,
                                                                       u"Image3"_s, u"Frame1"_s}}}) {
        page::PageWindow* p = testing::open(*r, page);
        for (const QString& id : ids) {
            QWidget* w = testing::find(p, id);
            testing::clickAt(w, QPoint(w->width() - 3, w->height() - 3));
            QCOMPARE(r->shown(), p);
        }
    }
}

void CapitalChain::everyLetterOpensTheFirstPageOfItsLetter_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("page");
    for (const auto& l : capitalLetters())
        QTest::newRow(qPrintable(l.letter)) << l.name << l.letter << l.target;
}

void CapitalChain::everyLetterOpensTheFirstPageOfItsLetter()
{
    QFETCH(QString, label);
    QFETCH(QString, letter);
    QFETCH(QString, page);
    auto r = testing::textbook();
    page::PageWindow* weluka = testing::open(*r, u"Weluka"_s);
    auto* l = weluka->control<page::Label>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), letter);
    testing::click(l);
    QCOMPARE(testing::visiblePages(*r), QStringList{page});
    // Where the page repeats its letter, it is the same letter, and it takes no click.
    for (const auto& p : capitalPages())
        if (p.name == page && !p.letterName.isEmpty()) {
            auto* repeated = r->shown()->control<page::Label>(p.letterName);
            QVERIFY(repeated);
            QCOMPARE(repeated->text(), letter);
            testing::clickAt(repeated, repeated->rect().center());
            QCOMPARE(r->shown()->name(), page);
        }

    // Left further on in its letter, the letter still opens its first page again.
    if (!r->shown()->control(u"Image6"_s))
        return;
    testing::click(testing::find(r->shown(), u"Image6"_s));
    testing::click(testing::find(r->shown(), r->shown()->control(u"Command2"_s) ? u"Command2"_s : u"Command1"_s));
    QCOMPARE(r->shown(), weluka);
    testing::click(l);
    QCOMPARE(r->shown()->name(), page);
}

void CapitalChain::walkedForthAndBack()
{
    auto r = testing::textbook();
    testing::click(testing::find(testing::open(*r, u"Weluka"_s), u"Label1"_s));
    QStringList forth{r->shown()->name()};
    // An arrow is known by its picture, whatever its control's name.
    const auto arrow = [&](bool next) -> QWidget* {
        const QString picture = next ? u"arrow_next_91x53"_s : u"arrow_back_91x39"_s;
        page::Image* found = nullptr;
        for (auto* i : r->shown()->findChildren<page::Image*>())
            if (i->picture() == picture) {
                if (found)
                    qWarning("two arrows on %s", qPrintable(r->shown()->name()));
                found = i;
            }
        return found;
    };
    while (QWidget* next = arrow(true)) {
        testing::click(next);
        forth.append(r->shown()->name());
        QVERIFY(forth.size() <= 75);
    }
    QCOMPARE(forth, capitalChain().pages());
    QCOMPARE(forth.size(), 75);
    QCOMPARE(forth.last(), u"Я"_s);

    QStringList back{r->shown()->name()};
    while (QWidget* b = arrow(false)) {
        testing::click(b);
        back.prepend(r->shown()->name());
        QVERIFY(back.size() <= 75);
    }
    QCOMPARE(back, forth);
    QCOMPARE(r->shown()->name(), u"LiteraA"_s);
    QCOMPARE(testing::visiblePages(*r), QStringList{u"LiteraA"_s});
}

void CapitalChain::startAndContentsButtonsOnEveryPage()
{
    auto r = testing::textbook();
    for (const QString& name : capitalChain().pages()) {
        page::PageWindow* p = testing::open(*r, name);
        auto* start = p->control<QPushButton>(u"Command1"_s) ? p->control<QPushButton>(u"Command1"_s)
                                                              : p->control<QPushButton>(u"Command2"_s);
        QVERIFY2(start, qPrintable(name));
        QVERIFY(start->text().startsWith(u"Початок"_s));
        testing::click(start);
        QCOMPARE(testing::visiblePages(*r), QStringList{u"Weluka"_s});
        testing::click(testing::find(testing::open(*r, name), u"Command3"_s));
        QCOMPARE(testing::visiblePages(*r), QStringList{u"Smict"_s});
    }
}

void CapitalChain::tableAgreesWithTheIndex()
{
    auto r = testing::textbook();
    const QStringList& chain = capitalChain().pages();
    // Every page of the chain is registered, once.
    for (const QString& name : chain) {
        QCOMPARE(chain.count(name), 1);
        QCOMPARE(r->names().count(name), 1);
    }
    QCOMPARE(qsizetype(capitalPages().size()), chain.size());

    // One label for each letter, in the alphabet's order, each opening a page of the chain;
    // the letters' runs follow one another in the same order.
    QString letters;
    for (const auto& l : capitalLetters())
        letters += l.letter;
    QCOMPARE(letters, kAlphabet);
    const QHash<QString, QString> letterOf = letterOfEachPage();
    QCOMPARE(letterOf.value(chain.first()), u"А"_s);
    for (const auto& l : capitalLetters())
        QVERIFY2(chain.contains(l.target), qPrintable(l.target));
    QString runs;
    for (const QString& name : chain)
        if (runs.isEmpty() || runs.back() != letterOf.value(name).front())
            runs += letterOf.value(name);
    QCOMPARE(runs, kAlphabet);

    // A page's letter label, where it has one, shows the letter of its run.
    for (const auto& p : capitalPages())
        if (!p.letterName.isEmpty())
            QCOMPARE(p.letter, letterOf.value(p.name));
}

void CapitalChain::scrollStepsOfTheOddPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("step");
    QTest::newRow("С: 2,000 twips") << u"С"_s << 2000;
    QTest::newRow("Н1: 1 twip") << u"Н1"_s << 1;
    QTest::newRow("К: as a rule") << u"К"_s << 1000;
    QTest::newRow("Й: a short range") << u"Й"_s << 767;
    QTest::newRow("Щ: no scroll") << u"Щ"_s << 0;
}

void CapitalChain::scrollStepsOfTheOddPages()
{
    QFETCH(QString, page);
    QFETCH(int, step);
    auto r = testing::textbook();
    page::PageWindow* p = testing::open(*r, page);
    auto* frame = p->control<page::Frame>(u"Frame1"_s);
    auto* bar = p->control<QScrollBar>(u"VScroll1"_s);
    if (step == 0) {
        QVERIFY(!bar);
        return;
    }
    QVERIFY(bar);
    // One click on the lower arrow, then one in the trough below the thumb; at the end of a short
    // range a step stops there.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(frame->topTwips(), -step);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(frame->topTwips(), -qMin(2 * step, bar->maximum()));
}

QTEST_MAIN(CapitalChain)
#include "test_capital_chain.moc"
