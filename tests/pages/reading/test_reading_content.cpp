// The content of the text pages: every question and option caption whole in its box, each text
// whole in its pictures, the word count a text states equal to its words, and the questions and
// options worded as the pages' lists.
#include "tests/support.h"
#include "page/fonts.h"
#include "page/pictures.h"
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

using namespace page;
using namespace Qt::StringLiterals;

namespace {

const QStringList kTexts = {u"Slowo"_s, u"Krunuza"_s, u"Grachena"_s, u"Bereguna"_s};

void addTexts()
{
    QTest::addColumn<QString>("name");
    for (const QString& t : kTexts)
        QTest::newRow(qPrintable(t)) << t;
}

// The height a caption takes, wrapped in a width as the page's controls wrap it.
int captionHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += line.height();
    }
    layout.endLayout();
    return qCeil(y);
}

// A text picture's text laid out as the picture lays it out.
std::unique_ptr<QTextDocument> laidOut(const Image* img)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(qtFont(Font{u"Times New Roman"_s, 10.5, Regular}));
    doc->setHtml(Pictures::textOf(img->picture()));
    doc->setTextWidth(img->width());
    return doc;
}

// The page's text pictures from top to bottom.
QList<Image*> pictures(PageWindow* p)
{
    QList<Image*> out = p->control(u"Frame1"_s)->findChildren<Image*>();
    std::sort(out.begin(), out.end(), [](Image* a, Image* b) { return a->y() < b->y(); });
    return out;
}

// The option arrays of a page's questions, in question order.
QStringList arrays(const QString& page)
{
    QStringList out;
    for (int q = 1; q <= 12; ++q)
        out << (page == u"Grachena"_s && q == 1 ? u"Option13"_s : u"Option%1"_s.arg(q));
    return out;
}

} // namespace

class ReadingContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void captionsFit_data() { addTexts(); }
    // No line of a question, option or title is cut off by its box.
    void captionsFit()
    {
        QFETCH(QString, name);
        auto r = testing::textbook();
        PageWindow* p = testing::open(*r, name);
        QWidget* frame = p->control(u"Frame1"_s);
        for (auto* l : frame->findChildren<Label*>()) {
            // A label draws its caption from the top: the last line must be whole inside.
            const int h = captionHeight(l->text(), l->font(), l->width());
            QVERIFY2(h <= l->height() + 1, qPrintable(u"%1: %2 > %3"_s.arg(l->objectName()).arg(h).arg(l->height())));
        }
        for (auto* o : frame->findChildren<OptionButton*>()) {
            // An option centres its caption right of the indicator.
            const int h = captionHeight(o->text(), o->font(), o->width() - 19);
            QVERIFY2(h <= o->height() + 1, qPrintable(u"%1: %2 > %3"_s.arg(o->objectName()).arg(h).arg(o->height())));
        }
    }

    void textsFitTheirPictures_data() { addTexts(); }
    // Each picture's text ends inside the picture, and above the next picture where that one
    // overlaps its foot.
    void textsFitTheirPictures()
    {
        QFETCH(QString, name);
        auto r = testing::textbook();
        PageWindow* p = testing::open(*r, name);
        const QList<Image*> pics = pictures(p);
        QVERIFY(!pics.isEmpty());
        for (qsizetype i = 0; i < pics.size(); ++i) {
            int room = pics[i]->height();
            if (i + 1 < pics.size())
                room = std::min(room, pics[i + 1]->y() - pics[i]->y());
            const int h = qCeil(laidOut(pics[i])->size().height());
            QVERIFY2(h <= room, qPrintable(u"%1: %2 > %3"_s.arg(pics[i]->objectName()).arg(h).arg(room)));
        }
    }

    void statedWordCount_data() { addTexts(); }
    // The count in parentheses at the end of a text is the number of words between its title
    // and the count.
    void statedWordCount()
    {
        QFETCH(QString, name);
        auto r = testing::textbook();
        PageWindow* p = testing::open(*r, name);
        QStringList blocks;
        for (Image* img : pictures(p)) {
            const auto doc = laidOut(img);
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                if (!b.text().trimmed().isEmpty())
                    blocks << b.text().trimmed();
        }
        QVERIFY(!blocks.isEmpty());
        const QRegularExpressionMatch m = QRegularExpression(u"^\\((\\d+) (слів|слова|слово)\\)$"_s).match(blocks.last());
        QVERIFY2(m.hasMatch(), qPrintable(blocks.last()));
        // The title is the block in capitals; a style line may stand above it.
        qsizetype title = -1;
        for (qsizetype i = 0; i < blocks.size() && title < 0; ++i)
            if (blocks[i] == blocks[i].toUpper())
                title = i;
        QVERIFY(title >= 0 && title <= 1);
        int words = 0;
        static const QRegularExpression letterOrDigit(u"[\\p{L}\\p{N}]"_s);
        for (qsizetype i = title + 1; i < blocks.size() - 1; ++i)
            for (const QString& w : blocks[i].split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
                words += int(w.contains(letterOrDigit));
        QCOMPARE(words, m.captured(1).toInt());
    }

    void questionsReadAsLists_data() { addTexts(); }
    // Questions are numbered in order and end with a colon or a question mark; the options of a
    // question read as one list, Index 0 to 2 ending with a semicolon and Index 3 with a full stop.
    void questionsReadAsLists()
    {
        QFETCH(QString, name);
        auto r = testing::textbook();
        PageWindow* p = testing::open(*r, name);
        QList<Label*> questions;
        for (auto* l : p->control(u"Frame1"_s)->findChildren<Label*>())
            if (!l->text().isEmpty() && l->text().front().isDigit())
                questions << l;
        std::sort(questions.begin(), questions.end(), [](Label* a, Label* b) { return a->y() < b->y(); });
        QCOMPARE(questions.size(), 12);
        const QStringList sets = arrays(name);
        for (int q = 1; q <= 12; ++q) {
            const QString text = questions[q - 1]->text();
            QVERIFY2(text.startsWith(QString::number(q) + u". "_s), qPrintable(text));
            QVERIFY2(text.endsWith(u':') || text.endsWith(u'?'), qPrintable(text));
            QStringList captions;
            for (int i = 0; i < 4; ++i) {
                const QString c = captionOf(testing::find(p, sets[q - 1] + u'(' + QString::number(i) + u')'));
                QVERIFY2(c.endsWith(i < 3 ? u';' : u'.') && !c.startsWith(u' ') && c.size() > 1, qPrintable(c));
                QVERIFY2(!captions.contains(c.chopped(1)), qPrintable(c));
                captions << c.chopped(1);
            }
        }
    }
};

QTEST_MAIN(ReadingContent)
#include "test_reading_content.moc"
