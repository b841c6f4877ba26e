// Every text on the test menu and the four sheets fits the control that shows it: no option,
// statement, task or verdict is cut off at its control's edge.
#include <QFontMetrics>

#include "tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// The width and height a control offers its caption.
QSize room(QWidget* w)
{
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return {w->width() - 19, w->height()};
    if (qobject_cast<QPushButton*>(w))
        return {w->width() - 6, w->height() - 4};
    return w->size();
}

} // namespace

class Layout : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : {u"Testu_Chastunu_mowu"_s, u"Wariant1_Testu_chastunu_mowu"_s,
                                 u"Wariant2_Testu_chastunu_mowu"_s, u"Wariant3_Testu_Chastunu_mowu"_s,
                                 u"Wariant4_Testu_Chastunu_mowu"_s})
            QTest::newRow(qPrintable(n)) << n;
    }
    void everyCaptionFits()
    {
        QFETCH(QString, name);
        auto r = testing::textbook();
        page::PageWindow* p = testing::open(*r, name);
        QStringList cut;
        for (QWidget* w : p->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w))
                continue;
            const QString text = page::captionOf(w);
            if (text.trimmed().isEmpty() || qobject_cast<page::Frame*>(w))
                continue;
            // The last line's descent may touch the edge: half of it is ink at most.
            const QSize space = room(w);
            const int slack = QFontMetrics(w->font()).descent() / 2;
            if (testing::wrappedHeight(text, w->font(), space.width()) - slack > space.height())
                cut << w->objectName() + u": "_s + text;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(Layout)
#include "test_chastunu_mowu_layout.moc"
