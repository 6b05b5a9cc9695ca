#pragma once

#include <QString>

namespace broadsider {

// Watches over the application object's start, when Qt connects to the window system.
// Without a display, with one that does not answer or with an unknown platform, Qt logs
// several lines and aborts with a core dump; instead, the program then prints one line,
// "<program>: cannot open a window: <why>", and ends with status 1. What Qt logs while it
// starts is held back, and passed on as Qt would have logged it once the start is over.
//
//     WindowSystemStart start(program);
//     App app(argc, argv);
//     start.Over();
class WindowSystemStart {
public:
    explicit WindowSystemStart(const QString& program);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // Passes on what was held back and leaves Qt's messages to Qt again.
    void Over();

private:
    bool mWatching = true;
};

inline constexpr int NoWindowStatus = 1;

}  // namespace broadsider
