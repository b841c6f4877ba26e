// Punctuation practice sheet "Варіант 3": option sets with lock-out, the direct-speech grid locked
// by its one check, the addresses to click in a text and the commas of inserted words.
#include <QScrollBar>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;

namespace {

const QString kSheet = u"Wariant4_Rosdilowi"_s;
const int kRight[] = {2, 3, 1, 2, 1, 2};
const QString kRightLabels[] = {u"p13"_s, u"p24"_s, u"p32"_s, u"p43"_s, u"p52"_s, u"p63"_s};
const QStringList kKeys = {u"Того, можливо, не знайду я слова, щоб наш прекрасний оспівати світ."_s,
                           u"Видно, було вже пізно, бо ніде по хатах не світилося."_s,
                           u"Вершники, здавалося, зрослися з підібраними грудастими кіньми."_s,
                           u"І найвища, по-моєму, краса - це краса вірності."_s,
                           u"Справді, у школяра теж чимало турбот та прикрощів."_s};

// The verdict item 8 shows.
QString verdict(const testing::Sheet& s) { return s.verdict(u"p8"_s, u"n8"_s); }  // "p", "n" or "-"

// A click at a point of the text label Label27, in pixels from its corner, reaching what lies there.
void clickText(const testing::Sheet& s, QPoint at)
{
    QWidget* text = s[u"Label27"_s];
    auto* bar = qobject_cast<QScrollBar*>(s[u"VScroll1"_s]);
    bar->setValue(text->mapTo(s[u"Frame1"_s], QPoint(0, 0)).y() * page::kTwipsPerPixel - 1500);
    testing::clickAt(text, at);
}

} // namespace

class Wariant4Rosdilowi : public QObject {
    Q_OBJECT
private slots:
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Rosdilowi1"_s, u"Label6"_s, u"Label6"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.press(u"Command1"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Testu_Rosdilowi"_s});
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        for (int set = 1; set <= 6; ++set) {
            s.press(option(set, kRight[set - 1]));
            QVERIFY2(s.shown(kRightLabels[set - 1]), qPrintable(kRightLabels[set - 1]));
        }
        s.mark({2, 5, 11, 16});
        s.press(u"Command3"_s);
        QCOMPARE(s.states(1, 16), u"wgwwgwwwwwgwwwwg"_s);
        for (int n = 28; n <= 35; ++n) {
            s.press(u"Label27"_s);
            s.press(u"Label%1"_s.arg(n));
            QCOMPARE(verdict(s), u"p"_s);
        }
        for (int i = 0; i < 5; ++i)
            s.type(17 + i, kKeys[i]);
        s.press(u"Command4"_s);
        QCOMPARE(s.states(17, 21), u"GGGGG"_s);
    }

    void emptySheet()
    {
        testing::Sheet s(kSheet);
        QCOMPARE(verdict(s), u"-"_s);
        s.press(u"Command3"_s);
        s.press(u"Command4"_s);
        // The grid is locked unpainted: nothing can be marked in it any more.
        QCOMPARE(s.states(1, 16), QString(16, u'w'));
        QCOMPARE(s.states(17, 21), u"RRRRR"_s);
    }

    void aWrongMarkTurnsRedAtTheCheck()
    {
        testing::Sheet s(kSheet);
        s.mark({2, 5, 11, 16, 1});
        QCOMPARE(s.states(1, 2), u"WW"_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.states(1, 4), u"rgww"_s);
    }

    // Clicks in the text of item 8: a word of the text that is no address says "неправильно", an
    // address "правильно", wherever it stands in the text.
    void clicksInTheText()
    {
        testing::Sheet s(kSheet);
        clickText(s, {8, 8});  // "1.", the start of the text
        QCOMPARE(verdict(s), u"n"_s);
        s.press(u"Label28"_s);  // "земле"
        QCOMPARE(verdict(s), u"p"_s);
        QWidget* address = s[u"Label28"_s];
        QWidget* text = s[u"Label27"_s];
        // "Чую", just before the first address.
        clickText(s, address->geometry().topLeft() - text->geometry().topLeft() + QPoint(-20, 6));
        QCOMPARE(verdict(s), u"n"_s);
        s.press(u"Label30"_s);  // "Україно", in the sentence without a number
        QCOMPARE(verdict(s), u"p"_s);
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << kKeys[3] << true;
        QTest::newRow("no commas round по-моєму") << u"І найвища по-моєму краса - це краса вірності."_s << false;
        QTest::newRow("an en dash") << u"І найвища, по-моєму, краса \u2013 це краса вірності."_s << false;
        QTest::newRow("a blank inside по-моєму") << u"І найвища, по - моєму, краса - це краса вірності."_s << false;
    }
    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text20"_s, text, u"Command4"_s), right ? page::kRight : page::kWrong);
        QCOMPARE(s.colour(u"Text21"_s), page::kWrong);
    }
};

QTEST_MAIN(Wariant4Rosdilowi)
#include "test_wariant4_rosdilowi.moc"
