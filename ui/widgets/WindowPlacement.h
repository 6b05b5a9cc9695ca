#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace broadsider {

// Where the top-left corner of a window frame of the given size goes on a screen whose
// free area (without panels) is `available`: centred, then moved right and down as far as
// needed for the corner to lie inside the area, so that the title bar and the menus can
// always be reached. A window larger than the area hangs off only to the right and bottom.
QPoint FramePositionOnScreen(const QSize& frame, const QRect& available);

// Places the window that way on its own screen when it is first shown.
void PlaceOnScreenWhenFirstShown(QWidget& window);

}  // namespace broadsider
