#pragma once

#include <QString>
#include <QStringList>

namespace broadsider {

// The licence agreement, line by line, for the program of the given name.
QStringList LicenseLines(const QString& programName);

// The same lines joined by the platform's line end, with none after the last.
QString LicenseText(const QString& programName);

}  // namespace broadsider
