#include "StartUp.h"

#include <QApplication>

namespace broadsider {

void PrepareToolkit() {
    // Qt 6 always scales for high-DPI screens. The board is drawn on whole pixels, and
    // a fractional factor such as 1.25 would smear its one-pixel grid lines, so the
    // factor is rounded to a whole number, downwards at .5 so that the fixed-size main
    // window still fits a 1080-line screen at 150 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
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
