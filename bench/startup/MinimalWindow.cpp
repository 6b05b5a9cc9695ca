// The yardstick for the game's start-up: an empty 800 x 636 window, timed the same way.
#include <QApplication>
#include <QWidget>

#include "ui/main/FirstPaintReport.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 636);
    broadsider::FirstPaintReport::Watch(window);
    window.show();
    return QApplication::exec();
}
