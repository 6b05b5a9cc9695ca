#pragma once

class QAccessibleEvent;

namespace broadsider::ScreenReader {

// Where the window's accessibility events go: to Qt's accessibility bridge, and through
// it to a screen reader, whenever one listens. Without one the window sends nothing and
// builds nothing to send.

bool IsListening();
void Tell(QAccessibleEvent& event);

// A listener of the caller's own that hears every event instead of Qt's bridge, and
// makes IsListening true (Qt's offscreen platform has no bridge to listen through);
// nullptr hands the events back to Qt.
using Listener = void (*)(QAccessibleEvent* event);
void SetListener(Listener listener);

}  // namespace broadsider::ScreenReader
