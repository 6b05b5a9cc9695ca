#pragma once

#include <Qt>

class QWidget;

namespace broadsider {

// The frame of the About and licence windows: a title bar with no close, minimise or
// maximise box, so that their OK buttons are the way out.
Qt::WindowFlags TitleBarOnly(Qt::WindowType kind);

}  // namespace broadsider
