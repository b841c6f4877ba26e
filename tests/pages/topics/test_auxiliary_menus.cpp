// The test menus of the preposition, conjunction, particle and interjection: reached from their
// section pages, each label leading to its own sheet (not the one its digit suggests), and a
// graded sheet left and opened again just as it was.
#include <QAbstractButton>

#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;
using namespace testing;

class AuxiliaryMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { textbook(); }

    void links_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* from, const char* control, const char* to) {
            QTest::addRow("%s.%s", from, control) << QString::fromLatin1(from) << QString::fromLatin1(control)
                                                  << QString::fromLatin1(to);
        };
        row("Prujmennuk", "Label4", "Testu_prujmennuk");
        row("Testu_prujmennuk", "Label5", "Wariant1_prujmennuk");
        row("Testu_prujmennuk", "Label4", "Wariant2_prujmennuk");
        row("Testu_prujmennuk", "Label3", "Wariant3_prujmennuk");
        row("Testu_prujmennuk", "Label2", "Wariant4_prujmennuk");
        row("Testu_prujmennuk", "Command1", "Prujmennuk");
        row("Testu_prujmennuk", "Command2", "Smict");
        row("Spolychnuk", "Label4", "Testu_spolychnuk");
        row("Testu_spolychnuk", "Label1", "Wariant2_spolychnuk");
        row("Testu_spolychnuk", "Label3", "Wariant3_spolychnuk");
        row("Testu_spolychnuk", "Label4", "Wariant4_spolychnuk");
        row("Testu_spolychnuk", "Label2", "Wariant1_spolychnuk");
        row("Testu_spolychnuk", "Command1", "Spolychnuk");
        row("Testu_spolychnuk", "Command2", "Smict");
        row("Chastka", "Label4", "Testu_chastka");
        row("Testu_chastka", "Label1", "Wariant1_chastka");
        row("Testu_chastka", "Label2", "Wariant2_chastka");
        row("Testu_chastka", "Label4", "Wariant4_chastka");
        row("Testu_chastka", "Label3", "Wariant3_chastka");
        row("Testu_chastka", "Command2", "Chastka");
        row("Testu_chastka", "Command1", "Smict");
        row("Wuqyk", "Label4", "Testu_Wuqyk");
        row("Testu_Wuqyk", "Label2", "Wariant1_Wuqyk");
        row("Testu_Wuqyk", "Label1", "Wariant2_Wuqyk");
        row("Testu_Wuqyk", "Command1", "Wuqyk");
        row("Testu_Wuqyk", "Command2", "Smict");
        for (const char* sheet : {"Wariant1_prujmennuk", "Wariant2_prujmennuk", "Wariant3_prujmennuk"}) {
            row(sheet, "Command4", "Testu_prujmennuk");
            row(sheet, "Command1", "Prujmennuk");
            row(sheet, "Command2", "Smict");
        }
        row("Wariant4_prujmennuk", "Command4", "Testu_prujmennuk");
        row("Wariant4_prujmennuk", "Command1", "Prujmennuk");
        row("Wariant4_prujmennuk", "Command2", "Smict");
        row("Wariant1_spolychnuk", "Command5", "Testu_spolychnuk");
        row("Wariant1_spolychnuk", "Command3", "Spolychnuk");
        row("Wariant1_spolychnuk", "Command4", "Smict");
        row("Wariant3_chastka", "Command3", "Testu_chastka");
        row("Wariant3_chastka", "Command2", "Chastka");
        row("Wariant3_chastka", "Command1", "Smict");
        row("Wariant2_Wuqyk", "Command3", "Testu_Wuqyk");
        row("Wariant2_Wuqyk", "Command1", "Wuqyk");
        row("Wariant2_Wuqyk", "Command2", "Smict");
        for (const char* sheet : {"Wariant2_spolychnuk", "Wariant3_spolychnuk", "Wariant4_spolychnuk"}) {
            row(sheet, "Command5", "Testu_spolychnuk");
            row(sheet, "Command3", "Spolychnuk");
            row(sheet, "Command4", "Smict");
        }
        for (const char* sheet : {"Wariant1_chastka", "Wariant2_chastka", "Wariant4_chastka"}) {
            row(sheet, "Command3", "Testu_chastka");
            row(sheet, "Command2", "Chastka");
            row(sheet, "Command1", "Smict");
        }
        row("Wariant1_Wuqyk", "Command3", "Testu_Wuqyk");
        row("Wariant1_Wuqyk", "Command1", "Wuqyk");
        row("Wariant1_Wuqyk", "Command2", "Smict");
    }

    // Each link hides its page and shows its own target.
    void links()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, to);
        auto r = textbook();
        page::PageWindow* p = r->show(from);
        QVERIFY(p);
        click(find(p, control));
        QCOMPARE(visiblePages(*r), QStringList{to});
    }

    // A graded sheet answered in part, left by its return button and opened again from its menu
    // is the same page in the same state, its result panel included.
    void sheetsKeepTheirState_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("scoreBox");
        QTest::newRow("preposition") << u"Prujmennuk"_s << u"Label2"_s << u"Command4"_s << u"Option1(7)"_s
                                     << u"Command5"_s << u"Label62"_s;
        QTest::newRow("conjunction") << u"Spolychnuk"_s << u"Label2"_s << u"Command5"_s << u"Option1(3)"_s
                                     << u"Command6"_s << u"Label22"_s;
        QTest::newRow("particle") << u"Chastka"_s << u"Label3"_s << u"Command3"_s << u"Option1(3)"_s << u"Command5"_s
                                  << u"Label47"_s;
        QTest::newRow("interjection") << u"Wuqyk"_s << u"Label1"_s << u"Command3"_s << u"Option1(1)"_s
                                      << u"Command6"_s << u"Label79"_s;
    }
    void sheetsKeepTheirState()
    {
        QFETCH(QString, section);
        QFETCH(QString, label);
        QFETCH(QString, back);
        QFETCH(QString, option);
        QFETCH(QString, check);
        QFETCH(QString, scoreBox);
        Sheet s(section, u"Label4"_s, label);
        page::PageWindow* menu = s.menu();
        QVERIFY(s.page() != menu);
        s.press(option);
        const int score = s.score();
        QVERIFY(score > 0);
        s.press(back);
        QCOMPARE(s.book().shown(), menu);
        click(find(menu, label));
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.score(), score);
        QVERIFY(static_cast<QAbstractButton*>(s[option])->isChecked());
        const QString array = option.left(option.indexOf(u'('));
        for (QAbstractButton* b : s.page()->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith(array + u'(') && b->objectName() != option)
                QVERIFY(!b->isEnabled());
        s.press(check);
        s.press(back);
        click(find(menu, label));
        QVERIFY(!s.shown(check));
        QCOMPARE(s.caption(scoreBox), QString::number(score));
        QVERIFY(s.shown(scoreBox));
    }

    // A practice sheet answered in part, left by its return button and opened again from its menu
    // shows the same choice, verdict and typed box.
    void practiceSheetsKeepTheirState_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("box");
        QTest::newRow("conjunction 1") << u"Spolychnuk"_s << u"Label1"_s << u"Command5"_s << u"Option1(0)"_s
                                       << u"n11"_s << u"Text1"_s;
        QTest::newRow("conjunction 2") << u"Spolychnuk"_s << u"Label3"_s << u"Command5"_s << u"Option1(3)"_s
                                       << u"p14"_s << u"Text33"_s;
        QTest::newRow("conjunction 3") << u"Spolychnuk"_s << u"Label4"_s << u"Command5"_s << u"Option2(1)"_s
                                       << u"n22"_s << u"Text34"_s;
        QTest::newRow("particle 1") << u"Chastka"_s << u"Label1"_s << u"Command3"_s << u"Option1(2)"_s << u"p13"_s
                                    << u"Text17"_s;
        QTest::newRow("particle 2") << u"Chastka"_s << u"Label2"_s << u"Command3"_s << u"Option2(3)"_s << u"n24"_s
                                    << u"Text17"_s;
        QTest::newRow("particle 3") << u"Chastka"_s << u"Label4"_s << u"Command3"_s << u"Option3(3)"_s << u"p34"_s
                                    << u"Text10"_s;
        QTest::newRow("interjection") << u"Wuqyk"_s << u"Label2"_s << u"Command3"_s << u"Option6(1)"_s << u"p62"_s
                                      << u"Text38"_s;
    }
    void practiceSheetsKeepTheirState()
    {
        QFETCH(QString, section);
        QFETCH(QString, label);
        QFETCH(QString, back);
        QFETCH(QString, option);
        QFETCH(QString, verdict);
        QFETCH(QString, box);
        Sheet s(section, u"Label4"_s, label);
        page::PageWindow* menu = s.menu();
        s.press(option);
        s.type(box, u"+"_s);
        s.press(back);
        QCOMPARE(s.book().shown(), menu);
        click(find(menu, label));
        QCOMPARE(s.book().shown(), s.page());
        QVERIFY(static_cast<QAbstractButton*>(s[option])->isChecked());
        QVERIFY(s.shown(verdict));
        QCOMPARE(static_cast<QLineEdit*>(s[box])->text(), u"+"_s);
    }
};

QTEST_MAIN(AuxiliaryMenus)
#include "test_auxiliary_menus.moc"
