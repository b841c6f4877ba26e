// Click-the-word texts: a click on a target word says "правильно", a click anywhere else on the
// text "неправильно"; the last click decides.
#include "exercise/exercise.h"
#include "page/fonts.h"
#include "page/units.h"
#include <QFontMetricsF>
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// Label1 leaves blanks where its target "Оксано" stands, under the transparent word label Label3;
// Label2 holds its whole line, its target "друже" covered by the opaque word label Label4.
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    exercise::taskLabel(f, u"Label1"_s, 240, 240, 6000, 255, u"Ходи сюди,           , подивись на сад."_s);
    exercise::taskLabel(f, u"Label2"_s, 240, 600, 6000, 255, u"Дякую тобі, друже, за допомогу."_s);
    exercise::wordLabel(f, u"Label3"_s, 1440, 240, 1200, 255, u"  Оксано  "_s, false);
    exercise::wordLabel(f, u"Label4"_s, 1725, 600, 690, 255, u"друже"_s, true);
    exercise::verdictLabel(f, u"p8"_s, 240, 1200, exercise::Verdict::Right);
    exercise::verdictLabel(f, u"n8"_s, 240, 1200, exercise::Verdict::Wrong);
    exercise::wire(d, exercise::WordText{{u"Label1"_s, u"Label2"_s}, {u"Label3"_s, u"Label4"_s}, u"p8"_s, u"n8"_s});
    return d;
}

// A click at a point of the frame, given in twips, reaching whatever lies there in front.
void clickAt(page::PageWindow* p, int left, int top)
{
    testing::clickAt(testing::find(p, u"Frame1"_s), QPoint(page::px(left), page::px(top)));
}

QString shown(page::PageWindow* p)
{
    const bool right = testing::find(p, u"p8"_s)->isVisible();
    const bool wrong = testing::find(p, u"n8"_s)->isVisible();
    return right && wrong ? u"both"_s : right ? u"правильно"_s : wrong ? u"неправильно"_s : u"none"_s;
}

// A text of three lines parted by line breaks, and the transparent word label Label2 laid over
// the characters from, length of it; Label2 is described far from them.
page::PageDesc covering(const QString& text, int from, int length)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
    exercise::taskLabel(f, u"Label1"_s, 240, 240, 8000, 1215, text);
    exercise::wordLabel(f, u"Label2"_s, 6000, 2400, 1200, 255, text.mid(from, length), false);
    exercise::verdictLabel(f, u"p8"_s, 240, 2000, exercise::Verdict::Right);
    exercise::verdictLabel(f, u"n8"_s, 240, 2000, exercise::Verdict::Wrong);
    exercise::wire(d, exercise::WordText{{u"Label1"_s}, {u"Label2"_s}, u"p8"_s, u"n8"_s, {{u"Label2"_s, from, length}}});
    return d;
}

} // namespace

class WordText : public QObject {
    Q_OBJECT
private slots:
    void clicks_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<QString>("after");
        const QPoint textStart(300, 360), blankOfText(5600, 300), otherWord(5000, 700);
        const QPoint wordMiddle(2040, 360), wordCorner(1450, 250), coveredWord(2000, 700);
        QTest::newRow("nothing yet") << QList<QPoint>{} << u"none"_s;
        QTest::newRow("the text first") << QList<QPoint>{textStart} << u"неправильно"_s;
        QTest::newRow("then a target") << QList<QPoint>{textStart, wordMiddle} << u"правильно"_s;
        QTest::newRow("then the text again") << QList<QPoint>{textStart, wordMiddle, blankOfText} << u"неправильно"_s;
        QTest::newRow("a word label's transparent corner") << QList<QPoint>{textStart, wordCorner} << u"правильно"_s;
        QTest::newRow("a covering word label") << QList<QPoint>{coveredWord} << u"правильно"_s;
        QTest::newRow("a word that is no target") << QList<QPoint>{coveredWord, otherWord} << u"неправильно"_s;
        QTest::newRow("every target twice") << QList<QPoint>{wordMiddle, coveredWord, wordCorner, coveredWord}
                                            << u"правильно"_s;
    }
    void clicks()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QString, after);
        auto p = testing::showPage(fixture());
        for (const QPoint& at : clicks)
            clickAt(p.get(), at.x(), at.y());
        QCOMPARE(shown(p.get()), after);
    }

    // A covering word label lands on its characters, on their line, wherever it was described;
    // its word is then a target and the text's other words are not.
    void covers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");  // what stands before it on its line
        QTest::newRow("first line") << u"Сонце сходить над рікою.\nЛіс прокинувся."_s << u"рікою"_s << 0
                                    << u"Сонце сходить над "_s;
        QTest::newRow("after a line break") << u"Сонце сходить.\nНад рікою туман.\nЛіс мовчить."_s << u"туман"_s << 1
                                            << u"Над рікою "_s;
        QTest::newRow("after two carriage-return breaks") << u"Сонце.\r\nНад рікою.\r\nЛіс мовчить, спить."_s
                                                           << u"спить"_s << 2 << u"Ліс мовчить, "_s;
        QTest::newRow("blanks before a break, the word after it") << u"Над рікою   \nтуман стоїть."_s
                                                                   << u"   \nтуман"_s << 1 << QString();
    }
    void covers()
    {
        QFETCH(QString, text);
        QFETCH(QString, covered);
        QFETCH(int, line);
        QFETCH(QString, before);
        const int from = int(text.indexOf(covered));
        auto p = testing::showPage(covering(text, from, int(covered.size())));
        QWidget* label = testing::find(p.get(), u"Label1"_s);
        QWidget* target = testing::find(p.get(), u"Label2"_s);
        const QFontMetrics m(label->font());
        QCOMPARE(target->x() - label->x(), m.horizontalAdvance(before));
        QCOMPARE(target->y() - label->y(), m.height() * line);
        testing::click(target);
        QCOMPARE(shown(p.get()), u"правильно"_s);
        testing::clickAt(label, QPoint(2, 2));
        QCOMPARE(shown(p.get()), u"неправильно"_s);
    }

    // A text cut for its targets shows blanks in each gap, and each gap is as wide as its target
    // (or the least width asked for), on one line, in the text's order; no target stays in the text.
    void gaps_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("lines");  // the last gap's line, from the text's first
        QTest::newRow("one word") << u"1. Життя - це [мабуть] усміх весняний."_s << 0 << 0;
        QTest::newRow("letters inside words")
            << u"Що пол[ю]ють, те й руба[ю]ть; а бур'ян рост[у]ть і рост[у]ть."_s << 255 << 1;
        QTest::newRow("a wrapped text")
            << u"1. Сонце сходить над лісом, і птахи співають. 2. Люди, [мабуть], ще сплять, а вітер, [кажуть], "
               u"ущухне до вечора, і ми [напевно] підемо до річки."_s
            << 0 << 1;
        QTest::newRow("gaps at the ends of lines") << u"[мабуть] "_s.repeated(24) << 0 << 1;
        QTest::newRow("after a line break") << u"Перший рядок\r\nДругий [рядок]"_s << 0 << 1;
    }
    void gaps()
    {
        QFETCH(QString, marked);
        QFETCH(int, minWidth);
        QFETCH(int, lines);
        page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 3000);
        auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 3000).back(exercise::kSheetBack);
        auto text = exercise::taskLabel(f, u"Label1"_s, 240, 240, 4800, 1455, marked);
        const std::vector<exercise::Gap> gaps = exercise::cutGaps(text, marked, minWidth);
        auto p = testing::showPage(d);
        QWidget* frame = testing::find(p.get(), u"Frame1"_s);
        const QImage shot = frame->grab().toImage();
        const QFont font = page::qtFont(exercise::boldFont());
        QVERIFY(!gaps.empty());
        std::pair<int, int> before{-1, -1};
        for (const exercise::Gap& g : gaps) {
            QVERIFY(marked.contains(u'[' + g.target + u']'));
            const QRect r(page::px(g.at.left), page::px(g.at.top), page::px(g.at.width), page::px(g.at.height));
            QVERIFY2(r.width() >= QFontMetricsF(font).horizontalAdvance(g.target) - 1, qPrintable(g.target));
            QVERIFY(r.width() >= page::px(minWidth) - 1);
            QVERIFY(r.height() > 0 && r.height() < 2 * QFontMetricsF(font).height());
            QVERIFY(r.right() <= page::px(240 + 4800));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left() + 1; x < r.right(); ++x)  // its edges may touch a glyph's shade
                    QCOMPARE(shot.pixelColor(x, y), page::bgr(exercise::kSheetBack));
            const std::pair<int, int> here{g.at.top, g.at.left};
            QVERIFY(here > before);
            before = here;
        }
        QCOMPARE(gaps.back().at.top > 240, lines > 0);
        // The caption is the text with its targets taken out and nothing else changed.
        QString bare = marked;
        for (const exercise::Gap& g : gaps)
            bare.replace(u'[' + g.target + u']', QString());
        QCOMPARE(page::captionOf(testing::find(p.get(), u"Label1"_s)).remove(QChar(0x00A0)), bare);
    }
};

QTEST_MAIN(WordText)
#include "test_wordtext.moc"
