#include "SecondaryWindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace broadsider {

Qt::WindowFlags TitleBarOnly(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void CentreOnMainScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace broadsider
