#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace broadsider {

// Where the top-left corner of a window frame of the given size goes on a screen whose
// free area (without panels) is `available`: centred, then moved right and down as far as
// needed for the corner to lie inside the area, so that the title bar and the menus can
// always be reached. A window larger than the area hangs off only to the right and bottom.
QPoint FramePositionOnScreen(const QSize& frame, const QRect& available);

// Room the window manager's title bar takes above a window whose frame is not known yet,
// as before it is first shown: a title bar's height on common desktops, with a little over.
inline constexpr int TitleBarAllowance = 36;

// The frame a window will get: the one the window system reports, or, while it reports
// none, the allowance for a title bar.
QMargins ExpectedFrame(const QMargins& reported);

// Whether a window of this size, with this frame round it, lies wholly within `available`.
bool FitsWithin(const QSize& window, const QMargins& frame, const QRect& available);

// The largest scale, up to 1, at which a window fits within `available` with its frame,
// when `design` is the part of it that scales and `fixed` the part that does not (a menu
// bar); never below `smallest`, and 1 where there is no screen to fit.
double FittingScale(const QSize& design, const QSize& fixed, const QMargins& frame, const QRect& available,
                    double smallest);

// The size a window opens at, given the free area of its screen and its expected frame.
using OpeningSize = std::function<QSize(const QRect& available, const QMargins& frame)>;

// The opening size of a window whose content lays itself out at any size: `design`, or
// smaller in proportion where the screen needs it.
OpeningSize DesignSizeOrSmaller(const QSize& design);

// Places the window that way on its own screen when it is first shown; given an opening
// size, it first takes that size.
void PlaceOnScreenWhenFirstShown(QWidget& window, OpeningSize openingSize = {});

}  // namespace broadsider
