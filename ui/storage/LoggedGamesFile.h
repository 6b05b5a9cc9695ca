#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "session/GamesFile.h"

namespace broadsider {

// The games file as the program keeps it: when a record cannot be kept, the log gets one
// warning line saying why (and another only when the reason changes), and play goes on.
class LoggedGamesFile : public GamesFile {
public:
    explicit LoggedGamesFile(const QString& path);

    void Keep(const GameRecord& record) override;

    // Called after each record, kept or not, so that what shows the records can catch up.
    void AfterEachRecord(std::function<void()> then) { mAfterEachRecord = std::move(then); }

private:
    std::optional<std::string> mToldProblem;
    std::function<void()> mAfterEachRecord;
};

}  // namespace broadsider
