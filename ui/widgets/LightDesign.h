#pragma once

#include <QPalette>

class QWidget;

namespace broadsider {

// The game's windows are designed light, with dark text, and keep that design on a
// desktop with a dark palette: every text keeps its contrast against what lies behind it.

// The light palette of the style in use, which the desktop's palette does not change.
QPalette LightPalette();

// Gives a window the light palette.
void KeepLightDesign(QWidget& window);

// A popup menu or a dialog is a window of its own and takes no palette from the window it
// belongs to unless told to: this one follows its parent's.
void FollowParentDesign(QWidget& window);

}  // namespace broadsider
