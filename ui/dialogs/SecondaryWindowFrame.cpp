/*
 * Gives a window kind the flags for a frame with only a title bar.
 */
#include "SecondaryWindowFrame.h"

namespace broadsider {

Qt::WindowFlags TitleBarOnly(Qt::WindowType kind) { return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint; }

}  // namespace broadsider
