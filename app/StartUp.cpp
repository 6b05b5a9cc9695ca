#include "StartUp.h"

#include <QApplication>

namespace broadsider {

void PrepareToolkit() {
    // Qt 6 always scales for high-DPI screens. The desktop's own factor is used as it
    // is, also a fractional one such as 1.25 or 1.5, so the windows come out at the size
    // the player chose: the board, the markers and the buttons place their edges on whole
    // device pixels, so they stay sharp at any factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The desktop's palette, fonts and dark theme reach the toolkit through its desktop
    // settings (as far as the platform theme of Qt 6.4 passes them on); the windows keep
    // the colours they set themselves.
    QApplication::setDesktopSettingsAware(true);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/broadsider-%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

}  // namespace broadsider
