// The crossword check: each letter cell green with its key letter (or, on a word's first cell,
// its capital), red otherwise; nothing else on the page changes.
#include "tests/pages/crosswords/typing.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;
using testing::baseOf;
using testing::box;
using testing::type;

namespace {
constexpr std::uint32_t kWhite = 0x00FFFFFF;
}

class CrosswordCheck : public QObject {
    Q_OBJECT
private slots:
    void oneCell_data();
    void oneCell();
    void checkTouchesOnlyItsCrossword();
    void colourStaysUntilTheNextCheck();
    void keywordHighlightLostAtFirstCheck();
    void prefilledCellsNeitherReadNorPainted();
};

void CrosswordCheck::oneCell_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");

    const QString k0 = u"Kroswordu"_s, k1 = u"Kroswordu1"_s, k2 = u"Kroswordu2"_s, k3 = u"Kroswordu3"_s,
                  k4 = u"Kroswordu4"_s, k5 = u"Kroswordu5"_s, c1 = u"Command1"_s, c3 = u"Command3"_s;
    QTest::newRow("right letter") << k0 << c1 << u"Text3"_s << u"б"_s << true;
    QTest::newRow("wrong letter") << k0 << c1 << u"Text3"_s << u"п"_s << false;
    QTest::newRow("empty cell") << k0 << c1 << u"Text3"_s << QString() << false;
    QTest::newRow("blank before") << k0 << c1 << u"Text3"_s << u" б"_s << false;
    QTest::newRow("blank after") << k0 << c1 << u"Text3"_s << u"б "_s << false;
    QTest::newRow("two letters") << k0 << c1 << u"Text3"_s << u"бб"_s << false;
    QTest::newRow("capital of a small-only key") << k0 << c1 << u"Text3"_s << u"Б"_s << false;
    QTest::newRow("A first cell, small") << k0 << c1 << u"Text1"_s << u"р"_s << true;
    QTest::newRow("A first cell, capital") << k0 << c1 << u"Text1"_s << u"Р"_s << true;
    QTest::newRow("A first cell, other capital") << k0 << c1 << u"Text1"_s << u"Т"_s << false;
    QTest::newRow("A shared cell, small") << k0 << c1 << u"Text2"_s << u"о"_s << true;
    QTest::newRow("A shared cell, capital") << k0 << c1 << u"Text2"_s << u"О"_s << false;
    QTest::newRow("A first of down word 2, capital") << k0 << c1 << u"Text17"_s << u"С"_s << true;
    QTest::newRow("B word 10 first, capital") << k0 << c3 << u"Text113"_s << u"В"_s << true;
    QTest::newRow("B word 10 first, small") << k0 << c3 << u"Text113"_s << u"в"_s << true;
    QTest::newRow("B keyword cell, capital") << k0 << c3 << u"Text26"_s << u"Н"_s << false;
    QTest::newRow("C after a given letter, capital") << k1 << c1 << u"Text2"_s << u"И"_s << false;
    QTest::newRow("C after a given letter, small") << k1 << c1 << u"Text2"_s << u"и"_s << true;
    QTest::newRow("C word 3 first, capital") << k1 << c1 << u"Text12"_s << u"О"_s << true;
    QTest::newRow("D word 4 first, capital") << k1 << c3 << u"Text47"_s << u"Д"_s << true;
    QTest::newRow("E word 8 first, capital") << k2 << c1 << u"Text19"_s << u"В"_s << true;
    QTest::newRow("E word 8 second, capital") << k2 << c1 << u"Text20"_s << u"О"_s << false;
    QTest::newRow("F word 1 first, capital") << k3 << c1 << u"Text1"_s << u"Х"_s << true;
    QTest::newRow("F word 1 second, capital") << k3 << c1 << u"Text2"_s << u"Т"_s << false;
    QTest::newRow("F word 1 after the hyphen") << k3 << c1 << u"Text8"_s << u"щ"_s << true;
    QTest::newRow("G word 1 first, capital") << k4 << c1 << u"Text1"_s << u"Д"_s << true;
    QTest::newRow("G word 1 second, capital") << k4 << c1 << u"Text2"_s << u"О"_s << false;
    QTest::newRow("G yi") << k4 << c1 << u"Text3"_s << u"ї"_s << true;
    QTest::newRow("G i for yi") << k4 << c1 << u"Text3"_s << u"і"_s << false;
    QTest::newRow("G word 8 first, capital") << k4 << c1 << u"Text57"_s << u"І"_s << true;
    QTest::newRow("H first cell, capital") << k5 << c1 << u"Text1"_s << u"П"_s << false;
    QTest::newRow("H first cell, small") << k5 << c1 << u"Text1"_s << u"п"_s << true;
    // Latin letters that look like the Cyrillic keys.
    QTest::newRow("Latin a") << k1 << c1 << u"Text4"_s << u"a"_s << false;
    QTest::newRow("Latin c on a case-free cell") << k0 << c1 << u"Text17"_s << u"c"_s << false;
    QTest::newRow("Latin e") << k0 << c1 << u"Text13"_s << u"e"_s << false;
    QTest::newRow("Latin i") << k4 << c1 << u"Text57"_s << u"i"_s << false;
    QTest::newRow("Latin o in a shared cell") << k0 << c1 << u"Text2"_s << u"o"_s << false;
    QTest::newRow("Latin o") << k5 << c1 << u"Text16"_s << u"o"_s << false;
    QTest::newRow("Latin p on a case-free cell") << k0 << c1 << u"Text1"_s << u"p"_s << false;
    QTest::newRow("Latin P on a case-free cell") << k0 << c1 << u"Text1"_s << u"P"_s << false;
    QTest::newRow("Latin x") << k3 << c1 << u"Text1"_s << u"x"_s << false;
    QTest::newRow("Latin y") << k2 << c1 << u"Text48"_s << u"y"_s << false;
}

void CrosswordCheck::oneCell()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, right);

    auto r = testing::textbook();
    page::PageWindow* p = r->show(page);
    QLineEdit* b = box(p, cell);
    QVERIFY(b);
    type(b, text);
    QCOMPARE(b->text(), text);
    testing::click(testing::find(p, button));
    QCOMPARE(baseOf(b), right ? page::kRight : page::kWrong);
    QCOMPARE(b->text(), text);
}

void CrosswordCheck::checkTouchesOnlyItsCrossword()
{
    auto r = testing::textbook();
    page::PageWindow* p = r->show(u"Kroswordu"_s);
    type(box(p, u"Text1"_s), u"р"_s);
    testing::click(testing::find(p, u"Command3"_s));
    // Crossword B is judged, all wrong but for nothing typed; crossword A stays white.
    QCOMPARE(baseOf(box(p, u"Text21"_s)), page::kWrong);
    QCOMPARE(baseOf(box(p, u"Text131"_s)), page::kWrong);
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(baseOf(box(p, u"Text%1"_s.arg(i))), kWhite);

    testing::click(testing::find(p, u"Command1"_s));
    QCOMPARE(baseOf(box(p, u"Text1"_s)), page::kRight);
    QCOMPARE(baseOf(box(p, u"Text20"_s)), page::kWrong);
    QCOMPARE(baseOf(box(p, u"Text21"_s)), page::kWrong);

    // The same on a page whose second crossword comes first in its boxes.
    page::PageWindow* q = r->show(u"Kroswordu1"_s);
    testing::click(testing::find(q, u"Command3"_s));
    QCOMPARE(baseOf(box(q, u"Text32"_s)), page::kWrong);
    QCOMPARE(baseOf(box(q, u"Text2"_s)), kWhite);
    QCOMPARE(baseOf(box(q, u"Text31"_s)), kWhite);
}

void CrosswordCheck::colourStaysUntilTheNextCheck()
{
    auto r = testing::textbook();
    page::PageWindow* p = r->show(u"Kroswordu5"_s);
    QLineEdit* b = box(p, u"Text14"_s);
    QWidget* check = testing::find(p, u"Command1"_s);
    type(b, u"с"_s);
    testing::click(check);
    QCOMPARE(baseOf(b), page::kWrong);
    testing::click(check);
    QCOMPARE(baseOf(b), page::kWrong);

    type(b, u"з"_s);
    QCOMPARE(baseOf(b), page::kWrong);  // typing alone does not repaint
    testing::click(check);
    QCOMPARE(baseOf(b), page::kRight);
    type(b, u"ж"_s);
    QCOMPARE(baseOf(b), page::kRight);
    testing::click(check);
    QCOMPARE(baseOf(b), page::kWrong);
}

void CrosswordCheck::keywordHighlightLostAtFirstCheck()
{
    auto r = testing::textbook();
    page::PageWindow* p = r->show(u"Kroswordu"_s);
    const QStringList keyword{u"Text26"_s, u"Text37"_s, u"Text48"_s, u"Text59"_s, u"Text68"_s, u"Text77"_s,
                              u"Text86"_s, u"Text97"_s, u"Text107"_s, u"Text118"_s, u"Text127"_s};
    for (const QString& id : keyword) {
        QCOMPARE(baseOf(box(p, id)), 0x0080FFFFu);
        QCOMPARE(testing::textOf(box(p, id)), 0x00FF0000u);
    }
    QCOMPARE(baseOf(box(p, u"Text25"_s)), kWhite);

    type(box(p, u"Text26"_s), u"н"_s);
    testing::click(testing::find(p, u"Command3"_s));
    QCOMPARE(baseOf(box(p, u"Text26"_s)), page::kRight);
    QCOMPARE(baseOf(box(p, u"Text37"_s)), page::kWrong);
    for (const QString& id : keyword)
        QCOMPARE(testing::textOf(box(p, id)), 0x00FF0000u);

    // Leaving and coming back does not bring the highlight back.
    testing::click(testing::find(p, u"Command2"_s));
    QCOMPARE(testing::visiblePages(*r), QStringList{u"Smict"_s});
    testing::click(testing::find(r->page(u"Smict"_s), u"Label12"_s));
    QCOMPARE(baseOf(box(p, u"Text37"_s)), page::kWrong);
}

void CrosswordCheck::prefilledCellsNeitherReadNorPainted()
{
    auto r = testing::textbook();
    page::PageWindow* p = r->show(u"Kroswordu1"_s);
    const QStringList prefilled{u"Text1"_s, u"Text7"_s, u"Text13"_s, u"Text17"_s, u"Text21"_s, u"Text27"_s};
    QString column;
    for (const QString& id : prefilled) {
        QLineEdit* b = box(p, id);
        column += b->text();
        QCOMPARE(baseOf(b), 0x0000FFFFu);
        QCOMPARE(testing::textOf(b), 0x000000FFu);
    }
    QCOMPARE(column, u"Частка"_s);

    // Word 2 is "[а]ніяк": its cells stay right however the given "а" is changed.
    const QStringList word2{u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text11"_s};
    const QString letters = u"ніяк"_s;
    for (int i = 0; i < 4; ++i)
        type(box(p, word2[i]), letters.mid(i, 1));
    type(box(p, u"Text7"_s), QString());
    type(box(p, u"Text1"_s), u"x"_s);
    QWidget* check = testing::find(p, u"Command1"_s);
    testing::click(check);
    for (const QString& id : word2)
        QCOMPARE(baseOf(box(p, id)), page::kRight);
    for (const QString& id : prefilled)
        QCOMPARE(baseOf(box(p, id)), 0x0000FFFFu);
    QCOMPARE(box(p, u"Text7"_s)->text(), QString());
    QCOMPARE(box(p, u"Text1"_s)->text(), u"x"_s);

    // Crossword F's hyphen cell: clearing it changes nothing.
    page::PageWindow* f = r->show(u"Kroswordu3"_s);
    const QStringList word1{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s, u"Text8"_s,
                            u"Text50"_s};
    const QString hto = u"Хтознащо"_s;
    QCOMPARE(box(f, u"Text7"_s)->text(), u"-"_s);
    for (int i = 0; i < 8; ++i)
        type(box(f, word1[i]), hto.mid(i, 1));
    testing::click(testing::find(f, u"Command1"_s));
    for (const QString& id : word1)
        QCOMPARE(baseOf(box(f, id)), page::kRight);
    type(box(f, u"Text7"_s), QString());
    testing::click(testing::find(f, u"Command1"_s));
    for (const QString& id : word1)
        QCOMPARE(baseOf(box(f, id)), page::kRight);
    QCOMPARE(baseOf(box(f, u"Text7"_s)), kWhite);
}

QTEST_MAIN(CrosswordCheck)
#include "test_crossword_check.moc"
