#pragma once

#include <QString>

namespace broadsider {

// The scale factors the program starts with, those of real screens with room both ways.
// Qt reads QT_SCALE_FACTOR as any number: at 0 or NaN it makes no window (and the window
// placement overflowed), below 0 it crashes on the first arrow key, at infinity or 1e308
// it makes no window and idles for ever, and at 1e-300 it paints nothing. Measured under
// Xvfb, the main window's first paint takes 0.75 s at 4, 2 s at 8, 10 s at 16, and at 64
// its picture no longer fits the X server's shared memory; desktops offer up to 4.
inline constexpr double SmallestScaleFactor = 0.125;
inline constexpr double LargestScaleFactor = 8;

// Before the application object exists: takes each scale variable that holds a factor
// outside these out of the environment, saying so in one line on standard error, so
// that the program starts at scale 1 (or the screens' own scale). QT_SCALE_FACTOR holds
// one factor, QT_SCREEN_SCALE_FACTORS a list of them separated by ';', each maybe after a
// screen's name and '='.
void DropUnusableScaleFactors(const QString& program);

}  // namespace broadsider
