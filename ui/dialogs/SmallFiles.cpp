/*
 * Reads and tests small regular files through POSIX calls, both by one rule: a regular file of at
 * most mostBytes. Reading applies the test to the opened descriptor, so the test and the read
 * concern the same file.
 */
#include "SmallFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace broadsider {

namespace {

bool IsSmallPlainFile(const struct stat& status, qint64 mostBytes) {
    return S_ISREG(status.st_mode) && status.st_size <= mostBytes;
}

}  // namespace

bool IsSmallPlainFile(const QString& path, qint64 mostBytes) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && IsSmallPlainFile(status, mostBytes);
}

std::optional<QByteArray> ReadSmallPlainFile(const QString& path, qint64 mostBytes) {
    // O_NONBLOCK lets a pipe with no writer open at once, and fstat then rejects it before any
    // read.
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> content;
    if (fstat(file, &status) == 0 && IsSmallPlainFile(status, mostBytes)) {
        // One byte more than it had tells a file that grew since.
        QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        ssize_t got = 0;
        while (filled < bytes.size() && (got = read(file, bytes.data() + filled, size_t(bytes.size() - filled))) > 0)
            filled += got;
        // Example for a 10-byte file: the buffer holds 11. Reading 10 bytes then end-of-file keeps
        // all 10; 11 bytes means it grew and nothing is kept, as after a read error.
        if (got >= 0 && filled <= status.st_size) content = bytes.left(filled);
    }
    close(file);
    return content;
}

}  // namespace broadsider
