#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace broadsider {

// One board the game offers and the fleets that sail on it. Ship sizes are numbers of
// cells.
struct BoardFleets {
    const char* difficulty;            // the board's name in the window: "Easy", "Medium", "Hard"
    int64_t side;                      // the board is side x side
    std::vector<int64_t> duelFleet;    // each side's fleet in a duel, in the order the human places it
    std::vector<int64_t> puzzleFleet;  // a puzzle's hidden fleet, smallest first, so that the big
                                       // ships are the ones that may find no room
};

// The boards the game offers, smallest first. Every fleet of the game comes from here.
const std::vector<BoardFleets>& FleetTable();

// The fleets of a board of the given number of rows: those of the smallest offered board
// with at least as many rows, or of the largest board.
const BoardFleets& FleetsForRows(int64_t rows);

// The sizes that occur in a fleet, ascending, each once.
std::vector<int64_t> SizesIn(const std::vector<int64_t>& fleet);

// "Destroyer" for a ship of 1 cell up to "Carrier" for 5, "Ship" for any other size.
std::string ShipName(int64_t size);

}  // namespace broadsider
