#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

// The least a Qt Widgets program does to show one window with a line of text,
// as the yardstick of the program's start-up.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Zifarion v1.0"));
    window.resize(470, 414);
    window.show();
    return QuitAtFirstPaint(&window);
}
