#pragma once

#include <QString>

#include <sys/types.h>

namespace broadsider::testing {

// A private X server for tests that need a real one: Xvfb on the first free display,
// with one screen of the given size and no window manager and no clipboard owner. It is
// stopped when the object goes, and goes with the test process if that dies first.
class XvfbServer {
public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool IsRunning() const { return mPid > 0; }
    QString Display() const { return mDisplay; }  // ":N"
    QString WhyNotRunning() const { return mProblem; }

private:
    pid_t mPid = -1;
    QString mDisplay;
    QString mProblem;
};

}  // namespace broadsider::testing
