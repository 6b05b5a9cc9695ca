#include "WindowSystemStart.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

#include "TerminalText.h"

namespace broadsider {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The message handler is a plain function, so what it needs lives here, for the one
// start of the program.
struct Watch {
    QString program;
    QList<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// Qt's first complaint says why (no display, no such platform); the fatal message after
// it only says that no platform could be started.
QString Reason(const QString& fatal) {
    for (const HeldMessage& message : TheWatch().held) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) return message.text;
    }
    return fatal;
}

[[noreturn]] void NoWindow(const QString& fatal) {
    const QString why = Escaped(Reason(fatal).section(QLatin1Char('\n'), 0, 0).trimmed());
    const QString line = QStringLiteral("%1: cannot open a window: %2\n").arg(TheWatch().program, why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    std::_Exit(NoWindowStatus);  // not exit(): the application object is half built
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) NoWindow(text);
    TheWatch().held.append({type, QByteArray(context.file), QByteArray(context.function), QByteArray(context.category),
                            context.line, text});
}

}  // namespace

WindowSystemStart::WindowSystemStart(const QString& program) {
    TheWatch().program = program;
    TheWatch().previous = qInstallMessageHandler(Hold);
}

WindowSystemStart::~WindowSystemStart() { Over(); }

void WindowSystemStart::Over() {
    if (!mWatching) return;
    mWatching = false;
    qInstallMessageHandler(TheWatch().previous);
    const QList<HeldMessage> held = std::exchange(TheWatch().held, {});
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace broadsider
