#include "XvfbServer.h"

#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace broadsider::testing {

namespace {

constexpr int StartTimeoutMs = 60'000;  // Xvfb usually answers within a second

// Runs Xvfb in the child with -displayfd: it writes its display number to the pipe once
// it accepts connections.
[[noreturn]] void ExecXvfb(int writeEnd, int width, int height) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a crashed test
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const std::string fd = std::to_string(writeEnd);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
}

// The display number Xvfb writes, or an empty text when it writes none in time.
QString ReadDisplayNumber(int readEnd) {
    std::string number;
    pollfd ready{readEnd, POLLIN, 0};
    while (poll(&ready, 1, StartTimeoutMs) == 1) {
        char c = 0;
        if (read(readEnd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return QString::fromStdString(number);
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) {
        mProblem = QStringLiteral("no pipe for Xvfb's display number");
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        ExecXvfb(ends[1], width, height);
    }
    close(ends[1]);
    const QString number = child > 0 ? ReadDisplayNumber(ends[0]) : QString();
    close(ends[0]);
    if (number.isEmpty()) {
        mProblem = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        return;
    }
    mPid = child;
    mDisplay = QLatin1Char(':') + number;
}

XvfbServer::~XvfbServer() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    waitpid(mPid, nullptr, 0);
}

}  // namespace broadsider::testing
