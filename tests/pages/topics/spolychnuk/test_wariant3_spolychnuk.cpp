// Conjunction practice sheet "Варіант 2": reached through its menu, every key right and the empty
// sheet; lock-out through the page's one option group, marked-only grids that lock at their first
// check, and sentences judged exactly, with an answers label that agrees with the keys.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

const QString kSheet = u"Wariant3_spolychnuk"_s;
const std::vector<std::vector<int>> kKinds = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const std::vector<std::vector<int>> kStructure = {{17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}};
const QStringList kKeys = {u"Наука в ліс не веде, проте з лісу виводить."_s,
                           u"Не говори багато про те, що знаєш, але знай, про що говориш."_s,
                           u"Щоб добре жити, треба працю любити."_s,
                           u"Що б на серці не робилося, то на лиці не втаїться."_s,
                           u"Якби такий до роботи, як до розмови."_s,
                           u"Як би йому сказати, щоб він пішов із хати?"_s};

} // namespace

class Wariant3Spolychnuk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void everyKeyRight()
    {
        Sheet s(u"Spolychnuk"_s, u"Label4"_s, u"Label3"_s);
        QCOMPARE(s.page()->objectName(), kSheet);
        QCOMPARE(s.page()->windowTitle(), u"Електроннний посібник. Зорелинка"_s);
        QVERIFY(s.allRight({option(1, 3), option(2, 1), option(3, 0), option(4, 0), option(5, 2), option(6, 0)},
                           {u"p14"_s, u"p22"_s, u"p31"_s, u"p41"_s, u"p53"_s, u"p61"_s}));
        s.mark({3, 6, 9, 16, 17, 22, 28, 31});
        s.pressAll({u"Command2"_s, u"Command1"_s});
        QCOMPARE(picture(s.page(), kKinds), u"wwgw wgww gwww wwwg"_s);
        QCOMPARE(picture(s.page(), kStructure), u"gwww wgww wwwg wwgw"_s);
        for (int k = 0; k < 6; ++k)
            s.type(33 + k, kKeys[k]);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(33, 38), u"GGGGGG"_s);
        QVERIFY(!s.shown(u"Label39"_s));
        s.press(u"Command7"_s);
        QVERIFY(s.shown(u"Label39"_s));
        // The answers shown are the keys the boxes are judged by.
        for (const QString& key : kKeys)
            QVERIFY2(s.caption(u"Label39"_s).contains(key), qPrintable(key));
    }

    // Nothing answered: a grid's check locks it unpainted; the fill-in check paints all six red and
    // brings the reveal out.
    void emptySheet()
    {
        Sheet s(kSheet);
        QVERIFY(!s.shown(u"Command7"_s));
        s.pressAll({u"Command2"_s, u"Command1"_s});
        QCOMPARE(picture(s.page(), kKinds), u"wwww wwww wwww wwww"_s);
        QCOMPARE(picture(s.page(), kStructure), u"wwww wwww wwww wwww"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(33, 38), u"RRRRRR"_s);
        QVERIFY(s.shown(u"Command7"_s));
        QVERIFY(!s.shown(u"Label39"_s));
    }

    // The first choice is final; a choice in another item clears its mark, not its lock or verdict.
    void lockOut()
    {
        Sheet s(kSheet);
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s));
        for (int i = 1; i < 4; ++i)
            QVERIFY(!s.enabled(option(1, i)));
        s.press(option(2, 1));
        QVERIFY(!static_cast<QAbstractButton*>(s[option(1, 0)])->isChecked());
        QVERIFY(s.shown(u"n11"_s) && s.shown(u"p22"_s));
        QVERIFY(!s.enabled(option(1, 3)));
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s) && !s.shown(u"p14"_s));
    }

    // Only an exact "+" is painted; several marks in a row each judged; an unmarked key stays white.
    void markedOnly()
    {
        Sheet s(kSheet);
        s.run(u"1:+ 2:+ 3:+ 6=_+ 9=++ 13:+<"_s);
        s.press(u"Command2"_s);
        QCOMPARE(picture(s.page(), kKinds), u"rrgw wwww wwww wwww"_s);
        s.press(u"Command2"_s);
        QCOMPARE(picture(s.page(), kKinds), u"rrgw wwww wwww wwww"_s);
        QCOMPARE(picture(s.page(), kStructure), u"WWWW WWWW WWWW WWWW"_s);
    }

    void sentences_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("blanks of the prompt") << 33 << u" Наука в ліс не веде, проте з лісу виводить. "_s << false;
        QTest::newRow("one blank after Що") << 36 << u"Що б на серці не робилося, то на лиці не втаїться."_s << true;
        QTest::newRow("two blanks after Що") << 36 << u"Що б  на серці не робилося, то на лиці не втаїться."_s << false;
        QTest::newRow("no comma after знай") << 34 << u"Не говори багато про те, що знаєш, але знай про що говориш."_s
                                             << false;
        QTest::newRow("joined where apart") << 38 << u"Якби йому сказати, щоб він пішов із хати?"_s << false;
    }
    void sentences()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text%1"_s.arg(box), text, u"Command6"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant3Spolychnuk)
#include "test_wariant3_spolychnuk.moc"
