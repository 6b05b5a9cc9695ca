#include "FirstPaintReport.h"

#include <QFile>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "ui/logging/LogCategories.h"
#include "ui/widgets/FirstPaint.h"

namespace broadsider {

namespace {

// Milliseconds since the kernel started this process, to the kernel's clock tick
// (usually 10 ms): /proc/self/stat gives the start in ticks since boot.
double MillisecondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The command name (field 2) may hold blanks, so count the fields after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int StartTimeField = 22 - 3;
    if (fields.size() <= StartTimeField) return -1;
    const double startSeconds = fields[StartTimeField].toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return (nowSeconds - startSeconds) * 1000;
}

// Milliseconds of processor time the process has used so far, user and system.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

}  // namespace

void FirstPaintReport::Watch(QWidget& window) {
    if (lcStartup().isInfoEnabled()) AfterFirstPaint(window, &FirstPaintReport::Report);
}

void FirstPaintReport::Report() {
    qCInfo(lcStartup, "first paint after %.1f ms, %.1f ms of processor time", MillisecondsSinceProcessStart(),
           ProcessorMilliseconds());
}

}  // namespace broadsider
