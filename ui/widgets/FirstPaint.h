#pragma once

#include <functional>

class QWidget;

namespace broadsider {

// Runs an action once the window has been painted for the first time: from the event
// loop's next round after its first paint event, when the whole window has been drawn
// and handed to the screen. Start-up work that nothing on the first screen needs waits
// here. Actions given for the same window run in the order given, each exactly once; a
// window destroyed before its first paint runs none of them. An action given after the
// first paint waits for the window's next one.
void AfterFirstPaint(QWidget& window, std::function<void()> action);

}  // namespace broadsider
