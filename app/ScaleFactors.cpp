/*
 * Checks the two Qt scale variables before the application object reads them. Each variable that
 * holds any factor outside the allowed range is removed from the environment, with one warning
 * line on standard error. A list variable is split into entries, each possibly named, and every
 * entry must pass.
 */
#include "ScaleFactors.h"

#include <QList>

#include <cmath>
#include <cstdio>

#include "TerminalText.h"

namespace broadsider {

namespace {

struct ScaleVariable {
    const char* name;
    bool list;  // of screens' factors
    const char* fallback;
};

constexpr ScaleVariable ScaleVariables[] = {
    {"QT_SCALE_FACTOR", false, "starting at scale 1"},
    {"QT_SCREEN_SCALE_FACTORS", true, "starting at the screens' own scale"},
};

bool IsUsableFactor(const QByteArray& text) {
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber);
    // The range check refuses "0.1" and lets "1.5" pass; NaN fails every comparison.
    return isNumber && std::isfinite(factor) && factor >= SmallestScaleFactor && factor <= LargestScaleFactor;
}

// A screen's factor, after its name if it has one.
QByteArray FactorOf(const QByteArray& entry) {
    // The last '=' separates a screen's name from its factor, so "left=1.5" gives "1.5"; an entry
    // without '=' is taken whole.
    const qsizetype equals = entry.lastIndexOf('=');
    return equals < 0 ? entry : entry.mid(equals + 1);
}

bool IsUsable(const ScaleVariable& variable, const QByteArray& value) {
    // A single bad entry refuses the whole variable. A trailing ';' leaves an empty entry, which
    // is no number and also refuses it.
    const QList<QByteArray> factors = variable.list ? value.split(';') : QList<QByteArray>{value};
    for (const QByteArray& entry : factors)
        if (!IsUsableFactor(FactorOf(entry))) return false;
    return true;
}

}  // namespace

void DropUnusableScaleFactors(const QString& program) {
    for (const ScaleVariable& variable : ScaleVariables) {
        const QByteArray value = qgetenv(variable.name);
        // An unset or empty variable is left alone.
        if (value.isEmpty() || IsUsable(variable, value)) continue;
        qunsetenv(variable.name);
        // The first arg call fills %1 to %3 at once; each later call fills the lowest marker that
        // remains.
        const QString line = QStringLiteral("%1: ignoring %2 %3: a scale factor must be a number from %4 to %5; %6.\n")
                                 .arg(program, QLatin1String(variable.name), Quoted(QString::fromLocal8Bit(value)))
                                 .arg(SmallestScaleFactor)
                                 .arg(LargestScaleFactor)
                                 .arg(QLatin1String(variable.fallback));
        std::fputs(line.toLocal8Bit().constData(), stderr);
    }
}

}  // namespace broadsider
