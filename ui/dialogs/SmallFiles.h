#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace broadsider {

// Whether a path names a plain file (no device, pipe or folder) of at most mostBytes.
bool IsSmallPlainFile(const QString& path, qint64 mostBytes);

// The content of a plain file of at most mostBytes, or nothing. A pipe, a device or a
// folder in the file's place is never waited on or read: the file is opened without
// waiting for a writer, and read only once it is known to be a plain file of that size.
std::optional<QByteArray> ReadSmallPlainFile(const QString& path, qint64 mostBytes);

}  // namespace broadsider
