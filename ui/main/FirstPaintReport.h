#pragma once

class QWidget;

namespace broadsider {

// Measures start-up: once the watched window has been painted for the first time, logs
// how long after the start of the process that was and how much processor time the
// process had used by then. The category is broadsider.startup, info level, quiet
// unless switched on with QT_LOGGING_RULES="broadsider.startup.info=true"; quiet, it
// costs nothing.
//
// Report() runs at the first paint and at no other time, so the start-up benchmark
// counts the instructions up to it (valgrind's callgrind, --dump-before on Report).
class FirstPaintReport {
public:
    static void Watch(QWidget& window);

private:
    static void Report();
};

}  // namespace broadsider
