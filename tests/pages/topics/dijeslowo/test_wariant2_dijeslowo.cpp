// Verb practice sheet "Варіант 2": option sets with lock-out (the first one named pr11), check boxes
// whose boxes are not numbered by line, the word-formation grid locked by its one check, the
// second person of ten verbs and two counts judged by one button.
#include "tests/pages/topics/sheet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSheet = u"Wariant2_dijeslowo"_s;
// The right option of each item, as "array(Index)", and its label.
const QStringList kRightOptions = {u"pr11(0)"_s,    u"Option1(2)"_s, u"Option2(3)"_s, u"Option3(2)"_s,
                                   u"Option4(1)"_s, u"Option5(1)"_s, u"Option6(3)"_s, u"Option7(3)"_s};
const QStringList kRightLabels = {u"p11"_s, u"pr23"_s, u"pr34"_s, u"pr43"_s, u"pr52"_s, u"pr62"_s, u"pr74"_s, u"pr84"_s};
const QStringList kForms = {u"пишеш"_s, u"несеш"_s,  u"живеш"_s, u"мовчиш"_s, u"мрієш"_s,
                            u"перемагаєш"_s, u"вчиш"_s, u"співаєш"_s, u"їси"_s, u"розповіси"_s};

} // namespace

class Wariant2Dijeslowo : public QObject {
    Q_OBJECT
private slots:
    void reachedFromTheMenu()
    {
        testing::Sheet s(u"Dijeslowo"_s, u"Label1"_s, u"Label4"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{kSheet});
        s.press(u"Command2"_s);
        QCOMPARE(testing::visiblePages(s.book()), QStringList{u"Dijeslowo"_s});
    }

    void everyKeyRight()
    {
        testing::Sheet s(kSheet);
        QVERIFY(s.allRight(kRightOptions, kRightLabels));
        s.mark({3, 5, 10, 16});
        s.press(u"Command4"_s);
        QCOMPARE(s.states(1, 16), u"wwgwgwwwwgwwwwwg"_s);
        for (int i = 0; i < 10; ++i)
            s.type(17 + i, kForms[i]);
        s.press(u"Command5"_s);
        QCOMPARE(s.states(17, 26), u"GGGGGGGGGG"_s);
        s.type(27, u"15"_s);
        s.type(28, u"21"_s);
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"p131"_s) && s.shown(u"p132"_s));
        QVERIFY(!s.shown(u"n131"_s) && !s.shown(u"n132"_s));
    }

    void emptySheet()
    {
        testing::Sheet s(kSheet);
        for (const QString& id : {u"p131"_s, u"n131"_s, u"p132"_s, u"n132"_s})
            QVERIFY(!s.shown(id));
        s.press(u"Command4"_s);
        s.press(u"Command5"_s);
        s.press(u"Command6"_s);
        QCOMPARE(s.states(1, 16), QString(16, u'w'));
        QCOMPARE(s.states(17, 26), QString(10, u'R'));
        QVERIFY(s.shown(u"n131"_s) && s.shown(u"n132"_s));
        QVERIFY(!s.shown(u"p131"_s) && !s.shown(u"p132"_s));
    }

    // The first choice in a set is final, and the choice group does not undo it.
    void aChoiceLocksItsSet()
    {
        testing::Sheet s(kSheet);
        s.press(u"pr11(2)"_s);
        QVERIFY(s.shown(u"n13"_s));
        for (const QString& id : {u"pr11(0)"_s, u"pr11(1)"_s, u"pr11(3)"_s})
            QVERIFY(!s.enabled(id));
        s.press(u"Option1(2)"_s);
        QVERIFY(s.shown(u"n13"_s) && s.shown(u"pr23"_s));
        s.press(u"pr11(2)"_s);
        QVERIFY(s.shown(u"n13"_s) && !s.shown(u"p11"_s));
        QVERIFY(!s.enabled(u"pr11(0)"_s));
    }

    // Each box of item 9 shows the label of its own line, Check4 on the third and Check3 on the fourth.
    void checkBoxesByLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("right");
        QTest::newRow("Check4, third line") << u"Check4"_s << u"n93"_s << false;
        QTest::newRow("Check3, fourth line") << u"Check3"_s << u"p94"_s << true;
        QTest::newRow("Check7") << u"Check7"_s << u"n101"_s << false;
        QTest::newRow("Check12") << u"Check12"_s << u"p106"_s << true;
    }
    void checkBoxesByLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        s.press(box);
        s.press(box);
        QVERIFY(s.shown(label));
        QCOMPARE(exercise::saysRight(s[label]), right);
        QCOMPARE(s[box]->y() < s[u"Check3"_s]->y(), box == u"Check4"_s);
    }

    // The two counts are judged one by one, each against its own key.
    void counts_data()
    {
        QTest::addColumn<QString>("infinitives");  // Text27
        QTest::addColumn<QString>("all");          // Text28
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("both right") << u"15"_s << u"21"_s << QStringList{u"p131"_s, u"p132"_s};
        QTest::newRow("swapped") << u"21"_s << u"15"_s << QStringList{u"n131"_s, u"n132"_s};
        QTest::newRow("only the first") << u"15"_s << u"20"_s << QStringList{u"p131"_s, u"n132"_s};
        QTest::newRow("a blank before") << u" 15"_s << u"21"_s << QStringList{u"n131"_s, u"p132"_s};
    }
    void counts()
    {
        QFETCH(QString, infinitives);
        QFETCH(QString, all);
        QFETCH(QStringList, shown);
        testing::Sheet s(kSheet);
        s.type(27, infinitives);
        s.type(28, all);
        s.press(u"Command6"_s);
        for (const QString& id : {u"p131"_s, u"n131"_s, u"p132"_s, u"n132"_s})
            QCOMPARE(s.shown(id), shown.contains(id));
        // A right count edited to a wrong one shows "неправильно" at the next press.
        s.type(27, u"0"_s);
        s.press(u"Command6"_s);
        QVERIFY(s.shown(u"n131"_s) && !s.shown(u"p131"_s));
    }

    void secondPerson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << u"пишеш"_s << true;
        QTest::newRow("a capital") << u"Пишеш"_s << false;
        QTest::newRow("a trailing blank") << u"пишеш "_s << false;
    }
    void secondPerson()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        testing::Sheet s(kSheet);
        QCOMPARE(s.checked(u"Text17"_s, text, u"Command5"_s), right ? page::kRight : page::kWrong);
    }
};

QTEST_MAIN(Wariant2Dijeslowo)
#include "test_wariant2_dijeslowo.moc"
