#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "GameRecord.h"

namespace broadsider {

// The games that are counted together: one kind of game on one board against one
// opponent.
struct StatisticsGroup {
    GameKind kind = GameKind::Puzzle;
    int64_t side = 0;
    std::optional<Opponent> opponent;

    bool operator<(const StatisticsGroup& other) const {
        return std::tie(kind, side, opponent) < std::tie(other.kind, other.side, other.opponent);
    }
    bool operator==(const StatisticsGroup& other) const {
        return std::tie(kind, side, opponent) == std::tie(other.kind, other.side, other.opponent);
    }
};

struct BestPuzzle {
    int64_t misses = 0;
    int64_t seconds = 0;
};

// What the records of one group add up to. Streaks count won games in a row, in the order
// they were played; any other result ends a streak. The bests and means are taken over
// the games won.
struct GameStatistics {
    StatisticsGroup group;
    int64_t played = 0;
    int64_t won = 0;
    int64_t currentStreak = 0;
    int64_t bestStreak = 0;
    std::optional<BestPuzzle> fewestMisses;   // puzzles: the fewest misses, the quicker game on a tie
    std::optional<double> meanMisses;         // puzzles
    std::optional<int64_t> fewestShotsInWin;  // duels
    std::optional<double> meanShotsPerWin;    // duels

    double WinPercent() const {
        return played > 0 ? 100.0 * static_cast<double>(won) / static_cast<double>(played) : 0;
    }
};

// One entry per group that has records, ordered by kind, board size and opponent.
std::vector<GameStatistics> StatisticsOf(const std::vector<GameRecord>& records);

}  // namespace broadsider
