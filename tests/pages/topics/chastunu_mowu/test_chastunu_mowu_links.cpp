// The roads through the parts-of-speech tests: overview page, test menu, the four sheets, and a
// sheet that keeps its state while the pupil is elsewhere.
#include <QScrollBar>

#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

class Links : public QObject {
    Q_OBJECT
private slots:
    void eachLinkShowsItsTarget_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("to");
        const QString overview = u"Chastunu_mowu"_s, menu = u"Testu_Chastunu_mowu"_s;
        QTest::newRow("overview: exercises") << overview << u"Command3"_s << menu;
        QTest::newRow("overview: return") << overview << u"Command1"_s << u"Powtorenna"_s;
        QTest::newRow("overview: contents") << overview << u"Command2"_s << u"Smict"_s;
        QTest::newRow("menu: variant 1") << menu << u"Label2"_s << u"Wariant1_Testu_chastunu_mowu"_s;
        QTest::newRow("menu: variant 2") << menu << u"Label3"_s << u"Wariant2_Testu_chastunu_mowu"_s;
        QTest::newRow("menu: variant 3") << menu << u"Label4"_s << u"Wariant3_Testu_Chastunu_mowu"_s;
        QTest::newRow("menu: graded test") << menu << u"Label5"_s << u"Wariant4_Testu_Chastunu_mowu"_s;
        QTest::newRow("menu: section") << menu << u"Command1"_s << overview;
        QTest::newRow("menu: contents") << menu << u"Command2"_s << u"Smict"_s;
        for (const QString& sheet : {u"Wariant1_Testu_chastunu_mowu"_s, u"Wariant2_Testu_chastunu_mowu"_s,
                                     u"Wariant3_Testu_Chastunu_mowu"_s, u"Wariant4_Testu_Chastunu_mowu"_s}) {
            QTest::addRow("%s: section", qPrintable(sheet)) << sheet << u"Command1"_s << overview;
            QTest::addRow("%s: return", qPrintable(sheet)) << sheet << u"Command2"_s << menu;
            QTest::addRow("%s: contents", qPrintable(sheet)) << sheet << u"Command3"_s << u"Smict"_s;
        }
    }
    void eachLinkShowsItsTarget()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, to);
        auto r = testing::textbook();
        testing::click(testing::find(testing::open(*r, from), control));
        QCOMPARE(testing::visiblePages(*r), QStringList{to});
    }

    void theThirdVariantIsCaptionedYo()
    {
        auto r = testing::textbook();
        testing::click(testing::find(testing::open(*r, u"Testu_Chastunu_mowu"_s), u"Label4"_s));
        QCOMPARE(r->shown()->windowTitle(), u"ё"_s);
    }

    void theOverviewReturnsToTheRevisionMenuWhencesoeverReached()
    {
        auto r = testing::textbook();
        testing::click(testing::find(testing::open(*r, u"Wariant2_Testu_chastunu_mowu"_s), u"Command1"_s));
        testing::click(testing::find(r->shown(), u"Command1"_s));
        QCOMPARE(testing::visiblePages(*r), QStringList{u"Powtorenna"_s});
    }

    void theOverviewScrollsToItsFoot()
    {
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, u"Chastunu_mowu"_s);
        auto* bar = qobject_cast<QScrollBar*>(testing::find(p, u"VScroll1"_s));
        QCOMPARE(bar->maximum(), 32767);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->value(), 32767);
        QCOMPARE(p->control<page::Frame>(u"Frame1"_s)->topTwips(), -32767);
        QCOMPARE(p->minimumSize(), p->maximumSize());
    }

    // A sheet left half done by "Зміст " and reached again the long way round shows every answer,
    // colour, lock, verdict and its scroll position as it was left.
    void aSheetKeepsItsStateWhileThePupilIsElsewhere()
    {
        auto r = testing::textbook();
        page::PageWindow* sheet = testing::open(*r, u"Wariant2_Testu_chastunu_mowu"_s);
        testing::click(testing::find(sheet, u"Option2(0)"_s));
        testing::click(testing::find(sheet, u"Check8"_s));
        testing::type(testing::find(sheet, u"Text1"_s), u"+"_s);
        testing::type(testing::find(sheet, u"Text24"_s), u"білосніжний"_s);
        testing::click(testing::find(sheet, u"Command4"_s));
        auto* bar = qobject_cast<QScrollBar*>(testing::find(sheet, u"VScroll1"_s));
        bar->setValue(5000);

        testing::click(testing::find(sheet, u"Command3"_s));
        for (const QString& step : {u"Label1"_s, u"Label3"_s, u"Command3"_s, u"Label3"_s})
            testing::click(testing::find(r->shown(), step));
        QCOMPARE(r->shown(), sheet);
        QVERIFY(testing::find(sheet, u"n21"_s)->isVisible());
        QVERIFY(!testing::find(sheet, u"Option2(3)"_s)->isEnabled());
        QVERIFY(testing::find(sheet, u"n82"_s)->isVisible());
        QCOMPARE(testing::backOf(sheet, u"Text1"_s), page::kWrong);
        QVERIFY(!testing::find(sheet, u"Text5"_s)->isEnabled());
        QCOMPARE(page::captionOf(testing::find(sheet, u"Text24"_s)), u"білосніжний"_s);
        QCOMPARE(testing::backOf(sheet, u"Text24"_s), page::kRight);
        QCOMPARE(bar->value(), 5000);
        QCOMPARE(sheet->control<page::Frame>(u"Frame1"_s)->topTwips(), -5000);
    }
};

QTEST_MAIN(Links)
#include "test_chastunu_mowu_links.moc"
