#pragma once

#include <cstdint>
#include <optional>

#include "GameKinds.h"
#include "engine/Opponents.h"

namespace broadsider {

// How a game ended: won or lost by play, given up with Show Solution, or left
// unfinished for another game or by quitting.
enum class GameResult { Won, Lost, GaveUp, Abandoned };

const char* WordFor(GameResult result);  // "won", "lost", "gave-up", "abandoned"
std::optional<GameResult> GameResultFromWord(std::string_view word);

// What is kept of one game: when it ended, which game it was, how it ended and how it
// was played. The player's shots count every cell fired at or uncovered by the player,
// never the cells a puzzle gives or Show Solution reveals.
struct GameRecord {
    int64_t endUtcSeconds = 0;
    GameKind kind = GameKind::Puzzle;
    int64_t side = 0;
    std::optional<Opponent> opponent;  // a duel's, and only a duel's
    GameResult result = GameResult::Abandoned;
    int64_t shots = 0;
    int64_t misses = 0;
    int64_t seconds = 0;  // from the first shot to the end

    bool operator==(const GameRecord& other) const;
};

// Where the session hands every record as the game ends.
class RecordKeeper {
public:
    virtual ~RecordKeeper() = default;
    virtual void Keep(const GameRecord& record) = 0;
};

// A keeper that keeps nothing.
RecordKeeper& NoRecords();

}  // namespace broadsider
