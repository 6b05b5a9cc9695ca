/*
 * Keeps game records in one file, one line each. Keep appends a line, Read parses every line back,
 * and MoveAside renames the file to a dated name that is not yet taken. Each file access goes
 * through OpenFile, which closes its descriptor when it goes out of scope and refuses anything but
 * a regular file. Failures come back as messages naming the action, the path and the system error,
 * never as exceptions. Keep stores its outcome in mWriteProblem, replacing the previous one.
 */
#include "GamesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "RecordLine.h"

namespace broadsider {

namespace {

constexpr int MaxDatedNames = 100;  // games-<date>.jsonl, then -2 ... before giving up

// Builds messages such as "cannot open", then the path, then the system's text for the error.
std::string Problem(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Closes the file when it goes.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of child processes. Mode 0600 matters only when O_CREAT
    // creates the file.
    OpenFile(const std::string& path, int flags) : mFd(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (mFd >= 0) ::close(mFd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return mFd; }
    bool IsOpen() const { return mFd >= 0; }

    // Only a plain file is read or written: a pipe or a device in its place could block
    // the game or never end.
    bool IsRegularFile(off_t& size) const {
        struct stat status {};
        if (::fstat(mFd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
        size = status.st_size;
        return true;
    }

private:
    int mFd;
};

std::string FolderOf(const std::string& path) {
    // A path with no slash gives the empty string. So does a path whose only slash comes first,
    // and MakeFolders then creates nothing.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Creates the folder and the folders above it that are missing.
std::optional<std::string> MakeFolders(const std::string& folder) {
    // Walks each prefix that ends before a slash, searching from position 1 so a leading slash
    // yields no empty prefix. For example, a/b/c tries a, then a/b, then a/b/c.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        struct stat status {};
        // A folder that already exists counts as made once stat confirms it is a directory; a file
        // in its place is reported as ENOTDIR.
        const bool made = part.empty() || ::mkdir(part.c_str(), 0700) == 0;
        if (!made && errno != EEXIST) return Problem("cannot create the folder", part, errno);
        if (!made && (::stat(part.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)))
            return Problem("cannot create the folder", part, ENOTDIR);
        if (slash == std::string::npos) return std::nullopt;
    }
}

bool EndsWithLineEnd(const OpenFile& file, off_t size) {
    // An empty file needs no line end. A failed read counts as lacking one, so a newline gets
    // added.
    char last = '\n';
    return size == 0 || (::pread(file.Fd(), &last, 1, size - 1) == 1 && last == '\n');
}

std::optional<std::string> WriteAll(const OpenFile& file, const std::string& text, const std::string& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.Fd(), text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes zero bytes is reported as a full disk instead of being retried
        // forever.
        if (n <= 0) return Problem("cannot write", path, n < 0 ? errno : ENOSPC);
        written += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// One line appended with one write. A line cut short by an earlier crash gets a line
// end first, so that it does not swallow this one.
std::optional<std::string> AppendLine(const std::string& path, std::string line) {
    if (auto problem = MakeFolders(FolderOf(path))) return problem;
    // O_APPEND places each write at the current end of the file, even if the file grew meanwhile.
    // O_NONBLOCK keeps the open from waiting on a pipe or device before IsRegularFile turns it
    // away.
    const OpenFile file(path, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK);
    if (!file.IsOpen()) return Problem("cannot open", path, errno);
    off_t size = 0;
    if (!file.IsRegularFile(size)) return Problem("cannot use", path, EINVAL);
    if (!EndsWithLineEnd(file, size)) line.insert(0, 1, '\n');
    if (auto problem = WriteAll(file, line, path)) return problem;
    // The line must reach the disk before the write counts as done.
    if (::fdatasync(file.Fd()) != 0) return Problem("cannot save", path, errno);
    return std::nullopt;
}

std::optional<std::string> ReadWhole(const std::string& path, std::string& text) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // A missing file is not a problem: text is left untouched, so Read finds no records.
    if (!file.IsOpen()) return errno == ENOENT ? std::nullopt : std::optional(Problem("cannot open", path, errno));
    off_t size = 0;
    if (!file.IsRegularFile(size)) return Problem("cannot read", path, EINVAL);
    // Reads at most the size fstat reported; anything the file gained after that is left unread.
    text.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(file.Fd(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Problem("cannot read", path, errno);
        if (n == 0) break;  // the file shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return std::nullopt;
}

// games.jsonl beside games-20261217-140351.jsonl, -2 and so on.
std::string DatedName(const std::string& path, int64_t utcSeconds, int attempt) {
    // Strips a trailing .jsonl only when something comes before it, then adds the UTC date and
    // time. Attempt 1 adds nothing more, and attempt 3 adds -3 before .jsonl.
    const std::string stem =
        path.size() > 6 && path.compare(path.size() - 6, 6, ".jsonl") == 0 ? path.substr(0, path.size() - 6) : path;
    const auto time = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char date[32];
    std::strftime(date, sizeof date, "-%Y%m%d-%H%M%S", &parts);
    return stem + date + (attempt > 1 ? "-" + std::to_string(attempt) : std::string()) + ".jsonl";
}

}  // namespace

GamesFile::GamesFile(std::string path) : mPath(std::move(path)) {}

void GamesFile::Keep(const GameRecord& record) { mWriteProblem = AppendLine(mPath, RecordLine(record) + "\n"); }

GamesFile::Contents GamesFile::Read() const {
    Contents contents;
    std::string text;
    contents.readProblem = ReadWhole(mPath, text);
    // The newline count is an upper bound on the number of records.
    contents.records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        // Lines holding only blanks are skipped and not counted as unreadable.
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            if (std::optional<GameRecord> record = RecordFromLine(line)) {
                contents.records.push_back(*record);
            } else {
                ++contents.unreadableLines;
            }
        }
        start = end + 1;
    }
    return contents;
}

// Never onto a file that is there already: each name is tried until one is free.
GamesFile::MovedAside GamesFile::MoveAside(int64_t utcSecondsNow) const {
    struct stat status {};
    // lstat looks at the name itself, so a symbolic link is moved, not followed. A missing file
    // moves nothing and reports nothing.
    if (::lstat(mPath.c_str(), &status) != 0)
        return {std::string(), errno == ENOENT ? std::nullopt : std::optional(Problem("cannot see", mPath, errno))};
    for (int attempt = 1; attempt <= MaxDatedNames; ++attempt) {
        const std::string target = DatedName(mPath, utcSecondsNow, attempt);
        // RENAME_NOREPLACE makes the rename fail with EEXIST instead of overwriting. Checking for
        // a taken name and renaming are one step, so no other file can slip in between.
        if (::renameat2(AT_FDCWD, mPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return {target, {}};
        // Any error other than a taken name ends the search at once.
        if (errno != EEXIST) return {std::string(), Problem("cannot move aside", mPath, errno)};
    }
    // Every one of the MaxDatedNames names was already taken.
    return {std::string(), Problem("cannot move aside", mPath, EEXIST)};
}

}  // namespace broadsider
