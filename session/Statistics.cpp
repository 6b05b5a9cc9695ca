/*
 * Adds up the game records group by group in one pass. StatisticsOf keys a running Tally by kind,
 * board side and opponent. Count feeds each record to its group in the order given, so streaks
 * follow that order, and Finish turns the win sums into means.
 */
#include "Statistics.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace broadsider {

namespace {

// The running sums of one group while the records are read.
struct Tally {
    GameStatistics statistics;
    // Sums over won games only, divided once by the win count in Finish.
    int64_t missesInWins = 0;
    int64_t shotsInWins = 0;
};

bool IsPuzzle(GameKind kind) { return kind != GameKind::Duel; }

void CountWin(Tally& tally, const GameRecord& record) {
    GameStatistics& s = tally.statistics;
    ++s.won;
    // The streak grows first, then the best keeps the larger: a third win in a row makes both 3.
    s.bestStreak = std::max(s.bestStreak, ++s.currentStreak);
    tally.missesInWins += record.misses;
    tally.shotsInWins += record.shots;
    if (IsPuzzle(record.kind)) {
        const BestPuzzle game{record.misses, record.seconds};
        // Fewer misses win, and on equal misses fewer seconds: 4 misses in 90 seconds beats 4
        // misses in 120.
        if (!s.fewestMisses ||
            std::tie(game.misses, game.seconds) < std::tie(s.fewestMisses->misses, s.fewestMisses->seconds))
            s.fewestMisses = game;
    } else if (!s.fewestShotsInWin || record.shots < *s.fewestShotsInWin) {
        s.fewestShotsInWin = record.shots;
    }
}

void Count(Tally& tally, const GameRecord& record) {
    ++tally.statistics.played;
    if (record.result == GameResult::Won) {
        CountWin(tally, record);
    } else {
        tally.statistics.currentStreak = 0;
    }
}

GameStatistics Finish(Tally& tally) {
    GameStatistics& s = tally.statistics;
    // Without wins the means stay none, and nothing is divided by zero.
    if (s.won > 0) {
        const double wins = static_cast<double>(s.won);
        if (IsPuzzle(s.group.kind)) {
            s.meanMisses = static_cast<double>(tally.missesInWins) / wins;
        } else {
            s.meanShotsPerWin = static_cast<double>(tally.shotsInWins) / wins;
        }
    }
    return s;
}

}  // namespace

std::vector<GameStatistics> StatisticsOf(const std::vector<GameRecord>& records) {
    std::map<StatisticsGroup, Tally> tallies;
    for (const GameRecord& record : records) {
        const StatisticsGroup group{record.kind, record.side, record.opponent};
        Tally& tally = tallies[group];
        tally.statistics.group = group;
        Count(tally, record);
    }
    std::vector<GameStatistics> statistics;
    for (auto& entry : tallies) statistics.push_back(Finish(entry.second));
    return statistics;
}

}  // namespace broadsider
