// The test menus of the participle, the adverbial participle and the adverb: reached by their
// section pages' exercises links, and each of their links; a sheet opened again is the same one.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::textbook(); }

    void links_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        const auto row = [](const char* section, const char* menu, const char* control, const char* target) {
            QTest::addRow("%s.%s", menu, control) << QString::fromUtf8(section) << QString::fromUtf8(menu)
                                                  << QString::fromUtf8(control) << QString::fromUtf8(target);
        };
        row("Dijeprukmetnuk", "Testu_dijeprukmetnuk", "Label6", "Wariant4_dijeprukmetnuk");
        row("Dijeprukmetnuk", "Testu_dijeprukmetnuk", "Command1", "Dijeprukmetnuk");
        row("Dijeprukmetnuk", "Testu_dijeprukmetnuk", "Command2", "Smict");
        row("Dijeprukmetnuk", "Testu_dijeprukmetnuk", "Label3", "Testu_dijeprukmetnuk");  // practice sheets come later
        row("Dijeprusliwnuk", "Testu_Dijeprusliwnuk", "Label4", "Wariant4_Dijeprusliwnuk");
        row("Dijeprusliwnuk", "Testu_Dijeprusliwnuk", "Command2", "Dijeprusliwnuk");
        row("Dijeprusliwnuk", "Testu_Dijeprusliwnuk", "Command1", "Smict");
        row("Prusliwnuk", "Testu_prusliwnuk", "Label2", "Wariant1_prusliwnuk");
        row("Prusliwnuk", "Testu_prusliwnuk", "Label3", "Wariant2_prusliwnuk");
        row("Prusliwnuk", "Testu_prusliwnuk", "Label4", "Wariant3_prusliwnuk");
        row("Prusliwnuk", "Testu_prusliwnuk", "Label5", "Wariant4_prusliwnuk");
        row("Prusliwnuk", "Testu_prusliwnuk", "Command1", "Prusliwnuk");
        row("Prusliwnuk", "Testu_prusliwnuk", "Command2", "Smict");
    }
    void links()
    {
        QFETCH(QString, section);
        QFETCH(QString, menu);
        QFETCH(QString, control);
        QFETCH(QString, target);
        testing::Sheet s(section, u"Label7"_s);
        QCOMPARE(s.page()->name(), menu);
        s.press(control);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{target});
    }

    // Leaving a sheet by its return button and choosing it again shows the same sheet.
    void sameSheetAgain_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("back");
        QTest::newRow("participle") << u"Dijeprukmetnuk"_s << u"Label6"_s << u"Command1"_s;
        QTest::newRow("adverbial participle") << u"Dijeprusliwnuk"_s << u"Label4"_s << u"Command2"_s;
        QTest::newRow("adverb") << u"Prusliwnuk"_s << u"Label5"_s << u"Command3"_s;
        QTest::newRow("adverb, practice 1") << u"Prusliwnuk"_s << u"Label2"_s << u"Command3"_s;
        QTest::newRow("adverb, practice 2") << u"Prusliwnuk"_s << u"Label3"_s << u"Command3"_s;
    }
    void sameSheetAgain()
    {
        QFETCH(QString, section);
        QFETCH(QString, variant);
        QFETCH(QString, back);
        testing::Sheet s(section, u"Label7"_s, variant);
        page::PageWindow* menu = s.menu();
        s.type(1, u"+"_s);
        s.press(back);
        QCOMPARE(s.book().shown(), menu);
        testing::click(testing::find(menu, variant));
        QCOMPARE(s.book().shown(), s.page());
        QCOMPARE(s.box(1)->text(), u"+"_s);
    }
};

QTEST_MAIN(TestMenus)
#include "test_test_menus.moc"
