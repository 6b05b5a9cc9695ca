// The honest floor for the game's start-up: an 800 x 636 window that shows one label and
// one button in the system font, timed the same way. Any Qt window that draws text pays
// for the font database and a first text layout; this program pays for nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/main/FirstPaintReport.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 636);
    auto* label = new QLabel(QStringLiteral("Ships to find: 4"), &window);
    label->move(20, 20);
    auto* button = new QPushButton(QStringLiteral("New Game"), &window);
    button->move(20, 60);
    broadsider::FirstPaintReport::Watch(window);
    window.show();
    return QApplication::exec();
}
