#pragma once

#include <QIcon>

namespace broadsider {

// Settles, before the application object exists, how the toolkit meets the desktop:
// high-DPI scaling that keeps the board crisp, and the desktop's own colours.
void PrepareToolkit();

// The icon of the program's windows, built into the executable in every size drawn;
// each size is decoded when asked for.
QIcon ApplicationIcon();

// Makes ApplicationIcon the icon of every window of the program once `window` has been
// painted for the first time.
void SetWindowIconAfterFirstPaint(QWidget& window);

}  // namespace broadsider
