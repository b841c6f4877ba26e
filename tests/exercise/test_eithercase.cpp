// The either-case key: the key in small letters or with a capital first letter, nothing else; in
// a fill-in check and inside the graded check.
#include "exercise/exercise.h"
#include "tests/exercise/boxes.h"

using namespace Qt::StringLiterals;

namespace {

// Text1 under the either-case key "неспіймана", judged by Command1 and, worth 2, by Command2.
page::PageDesc fixture()
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 6000, 2000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 6000, 2000).back(exercise::kSheetBack);
    exercise::answerBox(f, u"Text1"_s, 240, 240, 2400);
    exercise::checkButton(f, u"Command1"_s, 240, 720, 1455);
    f.button(u"Command2"_s, 2400, 720, 1455, 375);
    const exercise::Answer a{u"Text1"_s, u"неспіймана"_s, 2, exercise::eitherCase};
    exercise::wire(d, exercise::FillIn{u"Command1"_s, {a}});
    exercise::wire(d, exercise::GradedCheck{u"Command2"_s, {exercise::judgeAnswers({a})}});
    return d;
}

} // namespace

class EitherCase : public QObject {
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("small letters") << u"неспіймана"_s << true;
        QTest::newRow("capital first letter") << u"Неспіймана"_s << true;
        QTest::newRow("all capitals") << u"НЕСПІЙМАНА"_s << false;
        QTest::newRow("a capital elsewhere") << u"неСпіймана"_s << false;
        QTest::newRow("capital first and another") << u"НеСпіймана"_s << false;
        QTest::newRow("written apart") << u"не спіймана"_s << false;
        QTest::newRow("written apart, capital") << u"Не спіймана"_s << false;
        QTest::newRow("a blank before") << u" неспіймана"_s << false;
        QTest::newRow("a blank after") << u"Неспіймана "_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("Latin capital lookalike") << u"Hеспіймана"_s << false;
    }
    void forms()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        QCOMPARE(exercise::eitherCase(text, u"неспіймана"_s), right);
    }

    void aKeyWithBlanksTakesACapitalOnlyAtItsStart()
    {
        QVERIFY(exercise::eitherCase(u"Не спіймана"_s, u"не спіймана"_s));
        QVERIFY(!exercise::eitherCase(u"не Спіймана"_s, u"не спіймана"_s));
    }

    // The fill-in check judges the box afresh at every press; the graded check once, with points.
    void judgedByEitherCheck()
    {
        auto p = testing::showPage(fixture());
        QLineEdit* box = testing::box(p.get(), 1);
        testing::type(box, u"Неспіймана"_s);
        testing::click(testing::find(p.get(), u"Command1"_s));
        QCOMPARE(page::backOf(box), page::kRight);
        testing::type(box, u"!"_s);
        testing::click(testing::find(p.get(), u"Command1"_s));
        QCOMPARE(page::backOf(box), page::kWrong);
        testing::backspace(box);
        testing::click(testing::find(p.get(), u"Command2"_s));
        QCOMPARE(page::backOf(box), page::kRight);
        QCOMPARE(exercise::Score::of(*p).value(), 2);
        QVERIFY(box->isEnabled());
    }
};

QTEST_MAIN(EitherCase)
#include "test_eithercase.moc"
