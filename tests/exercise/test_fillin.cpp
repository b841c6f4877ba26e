// Fill-in checks: exact comparison with the key, green or red, the answer reveal after the first
// check, worked example boxes left out of the check.
#include "exercise/exercise.h"
#include "page/units.h"
#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Item A: Text1 and Text2 with their keys, Command1 checks them and shows Command2, which shows
// Label1. Item B: Text3 (key "нн"), checked by Command3. Text4 is a worked example left out.
page::PageDesc fixture(const QString& key1 = u"неволя"_s, const QString& key2 = u"Ілліч"_s)
{
    page::PageDesc d(u"Fixture"_s, u"Fixture"_s, 9000, 4000);
    auto f = d.frame(u"Frame1"_s, 0, 0, 9000, 4000).back(exercise::kSheetBack);
    exercise::answerBox(f, u"Text1"_s, 240, 240, 3000);
    exercise::answerBox(f, u"Text2"_s, 240, 720, 3000);
    exercise::workedExample(f, u"Text4"_s, 3600, 240, 1695, u"Микитівна"_s);
    exercise::checkButton(f, u"Command1"_s, 240, 1200, 1455);
    exercise::revealButton(f, u"Command2"_s, 1920, 1200, 1695, u"Правильна відповідь"_s);
    exercise::answersLabel(f, u"Label1"_s, 3840, 1200, 3000, 495, key1 + u", "_s + key2);
    exercise::wire(d, exercise::FillIn{u"Command1"_s, {{u"Text1"_s, key1}, {u"Text2"_s, key2}}, u"Command2"_s, u"Label1"_s});
    exercise::answerBox(f, u"Text3"_s, 240, 2400, 615);
    exercise::checkButton(f, u"Command3"_s, 240, 2880, 1455);
    exercise::wire(d, exercise::FillIn{u"Command3"_s, {{u"Text3"_s, u"нн"_s}}, {}, {}});
    return d;
}

QWidget* at(page::PageWindow* p, const QString& id) { return testing::find(p, id); }

} // namespace

class FillIn : public QObject {
    Q_OBJECT
private slots:
    void comparesExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << u"неволя"_s << u"неволя"_s << true;
        QTest::newRow("empty") << u"неволя"_s << QString() << false;
        QTest::newRow("trailing blank") << u"неволя"_s << u"неволя "_s << false;
        QTest::newRow("leading blank") << u"неволя"_s << u" неволя"_s << false;
        QTest::newRow("written apart") << u"неволя"_s << u"не воля"_s << false;
        QTest::newRow("capital first letter") << u"неволя"_s << u"Неволя"_s << false;
        QTest::newRow("small first letter") << u"Ілліч"_s << u"ілліч"_s << false;
        QTest::newRow("Latin o") << u"неволя"_s << u"невoля"_s << false;
        QTest::newRow("Latin i") << u"білосніжний"_s << u"бiлосніжний"_s << false;
        QTest::newRow("hyphen") << u"кисло-солодкий"_s << u"кисло-солодкий"_s << true;
        QTest::newRow("blank for the hyphen") << u"кисло-солодкий"_s << u"кисло солодкий"_s << false;
        QTest::newRow("written together") << u"кисло-солодкий"_s << u"кислосолодкий"_s << false;
        QTest::newRow("en dash for the hyphen") << u"кисло-солодкий"_s << u"кисло\u2013солодкий"_s << false;
        QTest::newRow("inner blanks and comma") << u"не щастя, а біда"_s << u"не щастя, а біда"_s << true;
        QTest::newRow("doubled inner blank") << u"не щастя, а біда"_s << u"не щастя,  а біда"_s << false;
        QTest::newRow("comma left out") << u"не щастя, а біда"_s << u"не щастя а біда"_s << false;
    }
    void comparesExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        auto p = testing::showPage(fixture(key));
        testing::type(at(p.get(), u"Text1"_s), typed);
        QCOMPARE(page::captionOf(at(p.get(), u"Text1"_s)), typed);
        testing::click(at(p.get(), u"Command1"_s));
        QCOMPARE(page::backOf(at(p.get(), u"Text1"_s)), right ? page::kRight : page::kWrong);
        QVERIFY(at(p.get(), u"Text1"_s)->isEnabled());
    }

    void revealComesOnlyWithTheFirstCheck()
    {
        auto p = testing::showPage(fixture());
        testing::type(at(p.get(), u"Text1"_s), u"неволя"_s);
        testing::type(at(p.get(), u"Text2"_s), u"Ілліч"_s);
        QVERIFY(!at(p.get(), u"Command2"_s)->isVisible());
        testing::click(at(p.get(), u"Command3"_s));  // another item's check
        QVERIFY(!at(p.get(), u"Command2"_s)->isVisible());
        testing::click(at(p.get(), u"Command1"_s));
        QVERIFY(at(p.get(), u"Command2"_s)->isVisible());
        QVERIFY(!at(p.get(), u"Label1"_s)->isVisible());
        testing::click(at(p.get(), u"Command2"_s));
        QVERIFY(at(p.get(), u"Label1"_s)->isVisible());
        testing::click(at(p.get(), u"Command1"_s));
        QVERIFY(at(p.get(), u"Command2"_s)->isVisible());
        QVERIFY(at(p.get(), u"Label1"_s)->isVisible());
    }

    void aCheckJudgesItsOwnItemOnly()
    {
        auto p = testing::showPage(fixture());
        testing::click(at(p.get(), u"Command3"_s));
        QCOMPARE(page::backOf(at(p.get(), u"Text3"_s)), page::kWrong);
        QCOMPARE(page::backOf(at(p.get(), u"Text1"_s)), kWhite);
        QCOMPARE(page::backOf(at(p.get(), u"Text2"_s)), kWhite);
        testing::click(at(p.get(), u"Command1"_s));
        QCOMPARE(page::backOf(at(p.get(), u"Text1"_s)), page::kWrong);
        QCOMPARE(page::backOf(at(p.get(), u"Text2"_s)), page::kWrong);
    }

    void aColourHoldsUntilTheNextPress()
    {
        auto p = testing::showPage(fixture());
        QWidget* box = at(p.get(), u"Text3"_s);
        testing::type(box, u"нн"_s);
        testing::click(at(p.get(), u"Command3"_s));
        QCOMPARE(page::backOf(box), page::kRight);
        testing::type(box, u"н"_s);
        QCOMPARE(page::backOf(box), page::kRight);
        testing::click(at(p.get(), u"Command3"_s));
        QCOMPARE(page::backOf(box), page::kWrong);
        testing::backspace(box);
        QCOMPARE(page::backOf(box), page::kWrong);
        testing::click(at(p.get(), u"Command3"_s));
        QCOMPARE(page::backOf(box), page::kRight);
    }

    void aWorkedExampleLeftOutStaysGreen()
    {
        auto p = testing::showPage(fixture());
        QWidget* example = at(p.get(), u"Text4"_s);
        QCOMPARE(page::backOf(example), page::kRight);
        testing::backspace(example, 3);
        testing::click(at(p.get(), u"Command1"_s));
        QCOMPARE(page::captionOf(example), u"Микиті"_s);
        QCOMPARE(page::backOf(example), page::kRight);
    }
};

QTEST_MAIN(FillIn)
#include "test_fillin.moc"
