/*
 * Sends each accessibility event to the listener given to SetListener if one is set, otherwise to
 * Qt's bridge; a set listener counts as listening even when Qt's accessibility is inactive.
 */
#include "ScreenReader.h"

#include <QAccessible>

namespace broadsider::ScreenReader {

namespace {

Listener gListener = nullptr;

}  // namespace

bool IsListening() { return gListener != nullptr || QAccessible::isActive(); }

void Tell(QAccessibleEvent& event) {
    if (gListener != nullptr) {
        gListener(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void SetListener(Listener listener) { gListener = listener; }

}  // namespace broadsider::ScreenReader
