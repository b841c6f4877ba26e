// Verb practice sheet "Варіант 3": option sets with lock-out, check boxes, the missing letters over
// the gaps of a text, the verbs to click, prefixed verb forms and the moods grid with its strict
// check.
#include <QScrollBar>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;

namespace {

const QString kSheet = u"Wariant3_dijeslowo"_s;
const int kRight[] = {2, 2, 2, 1, 2, 2};
const QString kRightLabels[] = {u"pr13"_s, u"pr23"_s, u"pr33"_s, u"pr42"_s, u"pr53"_s, u"pr63"_s};
// The letters of item 9, Text1 to Text21.
const QString kLetters = u"ююууиеииеиеєеииееееєи"_s;
const QStringList kForms = {u"сформував"_s, u"зіпсував"_s, u"зцідив"_s, u"списав"_s, u"зім'яв"_s,
                            u"схилив"_s,    u"спустив"_s,  u"стер"_s,   u"зігнув"_s, u"сховав"_s};
const QString kWords[] = {u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label21"_s,
                          u"Label22"_s, u"Label23"_s, u"Label24"_s, u"Label25"_s};

QString verdict(const testing::Sheet& s) { return s.verdict(u"p101"_s, u"n101"_s); }  // "p", "n" or "-"

} // namespace

class Wariant3Dijeslowo : public QObject {
    Q_OBJECT
private slots:
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Dijeslowo"_s, u"Label1"_s, u"Label5"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.type(1, u"ю"_s);
        s.leaveAndReturn(u"Command1"_s, {u"Label5"_s});
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.box(1)->text(), u"ю"_s);
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        for (int set = 1; set <= 6; ++set) {
            s.press(option(set, kRight[set - 1]));
            QVERIFY2(s.shown(kRightLabels[set - 1]), qPrintable(kRightLabels[set - 1]));
        }
        for (const QString& box : {u"Check1"_s, u"Check2"_s, u"Check4"_s, u"Check5"_s, u"Check6"_s, u"Check7"_s})
            s.press(box);
        for (const QString& label : {u"p71"_s, u"p72"_s, u"p74"_s, u"p81"_s, u"p82"_s, u"p83"_s})
            QVERIFY2(s.shown(label) && exercise::saysRight(s[label]), qPrintable(label));
        for (int n = 1; n <= 21; ++n)
            s.type(n, kLetters.mid(n - 1, 1));
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 21), QString(21, u'G'));
        for (const QString& word : kWords) {
            s.press(u"Label16"_s);
            s.press(word);
            QCOMPARE(verdict(s), u"p"_s);
        }
        for (int i = 0; i < 10; ++i)
            s.type(22 + i, kForms[i]);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(22, 31), QString(10, u'G'));
        s.mark({32, 34, 41, 43, 45, 48});
        s.press(u"Command6"_s);
        QCOMPARE(s.states(32, 49), u"GWGWWWWWWGWGWGWWGW"_s);
    }

    void emptySheet()
    {
        testing::Sheet s(kSheet);
        QCOMPARE(verdict(s), u"-"_s);
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(1, 21), QString(21, u'R'));
        QCOMPARE(s.states(22, 31), QString(10, u'R'));
        // The strict check paints every key cell red and leaves the grid editable.
        QCOMPARE(s.states(32, 49), u"RWRWWWWWWRWRWRWWRW"_s);
    }

    // The strict grid repaints at every press: an erased wrong mark stays red, an erased key mark turns red.
    void strictGridRepaints()
    {
        testing::Sheet s(kSheet);
        s.mark({32, 33});
        s.press(u"Command6"_s);
        QCOMPARE(s.states(32, 34), u"GRR"_s);
        s.run(u"33~ 32~"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(32, 34), u"RRR"_s);
        s.mark({32, 34});
        s.press(u"Command6"_s);
        QCOMPARE(s.states(32, 34), u"GRG"_s);
    }

    // No letter shows in the text of item 9: the gaps under the boxes hold blanks.
    void gapsHoldNoLetters()
    {
        testing::Sheet s(kSheet);
        const QString text = s.caption(u"Label12"_s);
        for (const QString& word : {u"полють"_s, u"рубають"_s, u"ростуть"_s, u"ходить"_s, u"викинеш"_s,
                                    u"куховариш"_s, u"коле"_s, u"посієш"_s, u"будеш"_s, u"трудиться"_s,
                                    u"родить"_s, u"скажеш"_s, u"вернеш"_s, u"напишеш"_s, u"зітреш"_s,
                                    u"відрубаєш"_s, u"приточиш"_s})
            QVERIFY2(!text.contains(word), qPrintable(word));
        // Each box lies inside the text label's width, and no two boxes overlap.
        QWidget* label = s[u"Label12"_s];
        for (int n = 1; n <= 21; ++n) {
            const QRect r = s.box(n)->geometry();
            QVERIFY(label->geometry().left() <= r.left() && r.right() <= label->geometry().right());
            for (int m = n + 1; m <= 21; ++m)
                QVERIFY2(!r.intersects(s.box(m)->geometry()), qPrintable(u"Text%1 Text%2"_s.arg(n).arg(m)));
        }
    }

    void letters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("е") << u"е"_s << true;
        QTest::newRow("a capital") << u"Е"_s << false;
        QTest::newRow("a Latin e") << u"e"_s << false;
        QTest::newRow("with a blank") << u"е "_s << false;
    }
    void letters()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text6"_s, text, u"Command4"_s), right ? page::kRight : page::kWrong);
    }

    void clicksInTheText()
    {
        testing::Sheet s(kSheet);
        s.press(u"Label15"_s);
        QCOMPARE(verdict(s), u"n"_s);
        s.press(u"Label18"_s);  // "учив"
        QCOMPARE(verdict(s), u"p"_s);
        s.press(u"Label16"_s);
        QCOMPARE(verdict(s), u"n"_s);
        // The heading and the title take no clicks.
        s.press(u"Label24"_s);
        s.press(u"Label13"_s);
        s.press(u"Label14"_s);
        QCOMPARE(verdict(s), u"p"_s);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << u"зім'яв"_s << true;
        QTest::newRow("a typographic apostrophe") << u"зім\u2019яв"_s << false;
        QTest::newRow("a capital") << u"Зім'яв"_s << false;
    }
    void forms()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text26"_s, text, u"Command5"_s), right ? page::kRight : page::kWrong);
    }

    void scrollEnds()
    {
        testing::Sheet s(kSheet);
        auto* bar = qobject_cast<QScrollBar*>(s[u"VScroll1"_s]);
        const QRect window = s.page()->rect().adjusted(0, 0, 0, -page::px(7905 - 7080));
        bar->setValue(bar->maximum());
        for (const QString& id : {u"Text32"_s, u"Text49"_s, u"Command6"_s}) {
            const QRect r(s[id]->mapTo(s.page(), QPoint(0, 0)), s[id]->size());
            QVERIFY2(window.contains(r), qPrintable(id));
        }
        bar->setValue(0);
        const QRect heading(s[u"Label7"_s]->mapTo(s.page(), QPoint(0, 0)), s[u"Label7"_s]->size());
        QVERIFY(window.contains(heading));
    }
};

QTEST_MAIN(Wariant3Dijeslowo)
#include "test_wariant3_dijeslowo.moc"
