// The yardstick of the start-up benchmark: a bare window with one button, built only on Qt.
#include <QApplication>
#include <QPushButton>
#include "bench/firstpaint.h"

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QWidget w;
    w.resize(622, 398);
    QPushButton b(QStringLiteral("Зміст"), &w);
    b.move(432, 368);
    FirstPaint watch;
    a.installEventFilter(&watch);
    w.show();
    return a.exec();
}
