// The entries of the capital-letter dictionary as the pages show them: every picture's text in
// place, none where the page scroll can never bring it into view, each page's entries beginning
// with its letter in the alphabet's order, and the two patch labels over the lines they belong on.
#include "tests/support.h"
#include <QAbstractTextDocumentLayout>
#include <QCollator>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "page/pictures.h"
#include "page/units.h"
#include "pages/dictionaries/dictionaries.h"

using namespace Qt::StringLiterals;
using pages::dictionaries::Box;
using pages::dictionaries::DictionaryPage;
using pages::dictionaries::capitalPages;

namespace {

// One laid-out line of an entry picture, in twips of the content frame.
struct ShownLine {
    QString text;
    int left, top, right, bottom;
    int baseline;
};

std::vector<ShownLine> shownLines(const QString& asset, const Box& at)
{
    std::vector<ShownLine> lines;
    auto doc = page::Pictures::layOut(asset, page::px(at.width));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF block = doc->documentLayout()->blockBoundingRect(b);
        QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            const QString text = b.text().mid(l.textStart(), l.textLength());
            if (text.trimmed().isEmpty())
                continue;
            qsizetype first = 0;  // the indent's blanks are no text
            while (first < text.size() && text[first].isSpace())
                ++first;
            const qreal x = l.cursorToX(l.textStart() + int(first));
            lines.push_back({text.mid(first).trimmed(),
                             at.left + int(std::lround((block.left() + x) * page::kTwipsPerPixel)),
                             at.top + int(std::lround((block.top() + l.y()) * page::kTwipsPerPixel)),
                             at.left + int(std::lround((block.left() + l.x() + l.naturalTextWidth()) * page::kTwipsPerPixel)),
                             at.top + int(std::lround((block.top() + l.y() + l.height()) * page::kTwipsPerPixel)),
                             at.top + int(std::lround((block.top() + l.y() + l.ascent()) * page::kTwipsPerPixel))});
        }
    }
    return lines;
}

// The entries of one picture as its file holds them, one a line; a line "але: ..." is a remark on
// the entry above it.
QStringList entriesOf(const QString& asset)
{
    QFile f(u":/text/"_s + asset + u".txt"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u"але:"_s))
            entries.append(line.trimmed());
    return entries;
}

// What an entry is sorted by: its words before the explanation in brackets.
QString headword(const QString& entry) { return entry.section(u" ("_s, 0, 0); }

QChar firstLetter(const QString& entry)
{
    for (const QChar c : entry)
        if (c.isLetter())
            return c.toUpper();
    return {};
}

const DictionaryPage& pageNamed(const QString& name)
{
    for (const auto& p : capitalPages())
        if (p.name == name)
            return p;
    qFatal("no page %s", qPrintable(name));
}

// The letter of each page's entries: the letter of its run's first page.
QString letterOfPage(const QString& name)
{
    QString letter;
    for (const auto& l : pages::dictionaries::capitalLetters())
        if (pages::dictionaries::capitalChain().pages().indexOf(l.target)
            <= pages::dictionaries::capitalChain().pages().indexOf(name))
            letter = l.letter;
    return letter;
}

} // namespace

class CapitalEntries : public QObject {
    Q_OBJECT
private slots:
    void everyLineInView_data();
    void everyLineInView();
    void entriesInTheAlphabetsOrder();
    void patchOverTheLastWordOfALine();
    void blankPatchOverALineTheNextPictureRepeats();
};

void CapitalEntries::everyLineInView_data()
{
    QTest::addColumn<QString>("page");
    for (const auto& p : capitalPages())
        QTest::newRow(qPrintable(p.name)) << p.name;
}

void CapitalEntries::everyLineInView()
{
    QFETCH(QString, page);
    const DictionaryPage& p = pageNamed(page);
    const std::vector<Box> places = pages::dictionaries::picturePlaces(p);
    QCOMPARE(qsizetype(places.size()), p.pictures.size());
    // Below the top strip; above the button bar at the foot of the scroll range and within the
    // frame; clear of the frame's left edge and of the page scroll.
    const int lowest = pages::dictionaries::lowestInView(p);
    const int rightmost = p.clientWidth - (p.scrollMax >= 0 ? p.scrollWidth : 0) - p.frameLeft;
    for (qsizetype i = 0; i < p.pictures.size(); ++i) {
        const QString& asset = p.pictures[i];
        QVERIFY2(page::Pictures::isText(asset), qPrintable(asset));
        QVERIFY2(!entriesOf(asset).isEmpty(), qPrintable(asset));
        const Box& at = places[std::size_t(i)];
        for (const ShownLine& l : shownLines(asset, at)) {
            const QByteArray where = (asset + u": "_s + l.text).toUtf8();
            QVERIFY2(l.bottom <= at.top + at.height, where.constData());
            QVERIFY2(l.top >= pages::dictionaries::kStripHeight, where.constData());
            QVERIFY2(l.bottom <= lowest, where.constData());
            QVERIFY2(l.left >= 0 && l.right <= rightmost, where.constData());
        }
    }
}

void CapitalEntries::entriesInTheAlphabetsOrder()
{
    QCollator order{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    order.setCaseSensitivity(Qt::CaseInsensitive);
    order.setIgnorePunctuation(true);  // blanks, hyphens, apostrophes and quotation marks
    QString letter, last;
    for (const auto& p : capitalPages()) {
        if (letterOfPage(p.name) != letter) {
            letter = letterOfPage(p.name);
            last.clear();
        }
        for (const QString& asset : p.pictures)
            for (const QString& entry : entriesOf(asset)) {
                const QByteArray where = (asset + u": "_s + entry).toUtf8();
                QVERIFY2(firstLetter(entry) == letter.front(), where.constData());
                QVERIFY2(last.isEmpty() || order.compare(headword(last), headword(entry)) <= 0,
                         (last.toUtf8() + " > " + where).constData());
                last = entry;
            }
    }
}

void CapitalEntries::patchOverTheLastWordOfALine()
{
    const DictionaryPage& w = pageNamed(u"W"_s);
    const Box patch = w.patches.at(0).at;
    const QString word = w.patches.at(0).caption.trimmed();
    const Box picture = pages::dictionaries::picturePlaces(w).at(0);
    auto doc = page::Pictures::layOut(w.pictures.at(0), page::px(picture.width));
    int found = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF block = doc->documentLayout()->blockBoundingRect(b);  // lays the block out
        const QTextLine l = b.layout()->lineAt(0);
        if (b.layout()->lineCount() != 1 || !b.text().endsWith(word))
            continue;
        ++found;
        const auto twips = [](qreal px) { return int(std::lround(px * page::kTwipsPerPixel)); };
        const int wordLeft = picture.left + twips(block.left() + l.cursorToX(int(b.text().size() - word.size())));
        // The words before it end where the patch begins.
        const int before = picture.left + twips(block.left() + l.cursorToX(int(b.text().size() - word.size() - 1)));
        QVERIFY(before <= patch.left);
        const int wordRight = picture.left + twips(block.left() + l.naturalTextWidth());
        const int top = picture.top + twips(block.top() + l.y());
        const int baseline = top + twips(l.ascent());
        QVERIFY(wordLeft >= patch.left && wordRight <= patch.left + patch.width);
        QVERIFY(top >= patch.top && baseline + twips(l.descent()) <= patch.top + patch.height);
    }
    QCOMPARE(found, 1);
}

void CapitalEntries::blankPatchOverALineTheNextPictureRepeats()
{
    const DictionaryPage& z = pageNamed(u"З"_s);
    const Box patch = z.patches.at(0).at;
    QVERIFY(z.patches.at(0).caption.isEmpty());
    const std::vector<Box> places = pages::dictionaries::picturePlaces(z);
    const std::vector<ShownLine> first = shownLines(z.pictures.at(0), places.at(0));
    const std::vector<ShownLine> second = shownLines(z.pictures.at(1), places.at(1));
    QVERIFY(!first.empty() && !second.empty());
    const ShownLine& covered = first.back();
    QCOMPARE(covered.text, second.front().text);
    // The line's letters, from the top of the line to the baseline, lie under the patch; the line
    // has no letters that reach below the baseline.
    QVERIFY(covered.left >= patch.left && covered.right <= patch.left + patch.width);
    QVERIFY(covered.top >= patch.top && covered.baseline <= patch.top + patch.height);
    for (const QChar c : u"руфдцщДЦЩ"_s)
        QVERIFY(!covered.text.contains(c));
}

QTEST_MAIN(CapitalEntries)
#include "test_capital_entries.moc"
