#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameRecord.h"

namespace broadsider {

// The file of every game's record, one line each, appended and never rewritten: a record
// goes in with one write and is on the disk before Keep returns, so nothing is lost to a
// crash, and copies of the program that finish games at the same moment each get their
// line. Lines that cannot be read stay as they are and are only counted.
//
// A file that cannot be written never stops play: Keep then remembers why, for the
// player to be told.
class GamesFile : public RecordKeeper {
public:
    explicit GamesFile(std::string path);

    const std::string& Path() const { return mPath; }

    void Keep(const GameRecord& record) override;

    // Why the latest record could not be kept; none once one has been kept again.
    const std::optional<std::string>& WriteProblem() const { return mWriteProblem; }

    struct Contents {
        std::vector<GameRecord> records;  // in the order they were kept
        int64_t unreadableLines = 0;
        std::optional<std::string> readProblem;  // the file exists but cannot be read
    };
    Contents Read() const;

    // Moves the file aside to a name with the date beside it, so that the statistics
    // start afresh and nothing is deleted. Answers the new path, or why it failed. A file
    // that does not exist yet needs no moving: the answer is then an empty path.
    struct MovedAside {
        std::string path;
        std::optional<std::string> problem;
    };
    MovedAside MoveAside(int64_t utcSecondsNow) const;

private:
    std::string mPath;
    std::optional<std::string> mWriteProblem;
};

}  // namespace broadsider
