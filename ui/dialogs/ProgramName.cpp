/*
 * Turns a file name into a program name by dropping a four-character extension, and applies this
 * to the running executable's file name.
 */
#include "ProgramName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace broadsider {

QString ProgramNameFromFileName(const QString& fileName) {
    // For "Broadsider.exe", of length 14, index 10 holds the dot, so "Broadsider" remains.
    constexpr int extensionLength = 4;  // the dot and three characters
    const bool hasExtension =
        fileName.size() > extensionLength && fileName.at(fileName.size() - extensionLength) == QLatin1Char('.');
    return hasExtension ? fileName.chopped(extensionLength) : fileName;
}

QString ProgramName() { return ProgramNameFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()); }

}  // namespace broadsider
