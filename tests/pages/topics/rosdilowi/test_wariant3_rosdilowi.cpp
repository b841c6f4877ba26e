// Punctuation practice sheet "Варіант 2": option sets with lock-out, two matching grids each
// locked by its one check, and the dashes of six sentences with an answer reveal.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using testing::option;

namespace {

const QString kSheet = u"Wariant3_Rosdilowi"_s;
const int kRight[] = {3, 1, 2, 0, 3, 0};
const QString kRightLabels[] = {u"p14"_s, u"p22"_s, u"p33"_s, u"p41"_s, u"p54"_s, u"p61"_s};
const QStringList kKeys = {u"Найбільше багатство - здоров'я."_s, u"Сумління - найкращий порадник."_s,
                           u"Риба - вода, ягода - трава, а хліб - усьому голова."_s,
                           u"Яке то щастя - шматок хліба!"_s, u"Завдання молоді - вчитися."_s,
                           u"Хімія - наука про будову речовин."_s};

} // namespace

class Wariant3Rosdilowi : public QObject {
    Q_OBJECT
private slots:
    // "Варіант 2" of the menu opens this sheet; its buttons lead back to the menu and to the contents.
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Rosdilowi1"_s, u"Label6"_s, u"Label7"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.type(1, u"+"_s);
        s.leaveAndReturn(u"Command1"_s, {u"Label7"_s});
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.box(1)->text(), u"+"_s);
        s.press(u"Command2"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Smict"_s});
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        for (int set = 1; set <= 6; ++set) {
            s.press(option(set, kRight[set - 1]));
            QVERIFY2(s.shown(kRightLabels[set - 1]), qPrintable(kRightLabels[set - 1]));
        }
        s.mark({4, 5, 10, 15, 18, 23, 25, 32});
        s.press(u"Command3"_s);
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 16), u"wwwggwwwwgwwwwgw"_s);
        QCOMPARE(s.states(17, 32), u"wgwwwwgwgwwwwwwg"_s);
        for (int i = 0; i < 6; ++i)
            s.type(33 + i, kKeys[i]);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(33, 38), u"GGGGGG"_s);
    }

    void emptySheet()
    {
        testing::Sheet s(kSheet);
        QVERIFY(!s.shown(u"Command6"_s));
        s.press(u"Command3"_s);
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        // Both grids locked unpainted; every sentence red; the reveal now offered.
        QCOMPARE(s.states(1, 32), QString(32, u'w'));
        QCOMPARE(s.states(33, 38), u"RRRRRR"_s);
        QVERIFY(s.shown(u"Command6"_s));
        QVERIFY(!s.shown(u"Label51"_s));
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"Label51"_s));
        // The revealed answers are the keys themselves.
        for (int i = 0; i < 6; ++i)
            QVERIFY(s.caption(u"Label51"_s).contains(u"%1. %2 "_s.arg(i + 1).arg(kKeys[i])));
    }

    // The first choice is final: a wrong one leaves no way to the right option.
    void aChoiceLocksItsSet()
    {
        testing::Sheet s(kSheet);
        s.press(option(1, 0));
        QVERIFY(s.shown(u"n11"_s));
        for (int i = 1; i < 4; ++i)
            QVERIFY(!s.enabled(option(1, i)));
        s.press(option(2, 1));
        QVERIFY(s.shown(u"n11"_s) && s.shown(u"p22"_s));
        QVERIFY(!s.enabled(option(1, 3)));
    }

    // A grid's check locks only its own grid, once and for all; a second press changes nothing.
    void eachGridItsOwnCheck()
    {
        testing::Sheet s(kSheet);
        s.mark({4, 1});
        s.type(17, u"+ "_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.states(1, 4), u"rwwg"_s);
        QCOMPARE(s.states(17, 20), u"WWWW"_s);
        s.press(u"Command3"_s);
        QCOMPARE(s.states(1, 4), u"rwwg"_s);
        s.mark({18});
        s.press(u"Command4"_s);
        QCOMPARE(s.states(17, 20), u"wgww"_s);
        s.leaveAndReturn(u"Command1"_s, {u"Label7"_s});
        QCOMPARE(s.states(1, 4), u"rwwg"_s);
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << kKeys[0] << true;
        QTest::newRow("an en dash") << u"Найбільше багатство \u2013 здоров'я."_s << false;
        QTest::newRow("no blanks round the dash") << u"Найбільше багатство-здоров'я."_s << false;
        QTest::newRow("no full stop") << u"Найбільше багатство - здоров'я"_s << false;
        QTest::newRow("a trailing blank") << u"Найбільше багатство - здоров'я. "_s << false;
        QTest::newRow("a typographic apostrophe") << u"Найбільше багатство - здоров\u2019я."_s << false;
    }
    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text33"_s, text, u"Command5"_s), right ? page::kRight : page::kWrong);
        // An edit after the check leaves the colour until the next press.
        s.type(u"Text33"_s, u"x"_s);
        QCOMPARE(s.colour(u"Text33"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant3Rosdilowi)
#include "test_wariant3_rosdilowi.moc"
