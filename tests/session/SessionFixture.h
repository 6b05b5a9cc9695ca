#pragma once

#include <gtest/gtest.h>

#include "FakeClock.h"
#include "RecordingKeeper.h"
#include "ScriptedRandom.h"
#include "engine/Random.h"
#include "session/GameSession.h"

namespace broadsider::testing {

// A session on a fake clock whose records are kept in memory, with 6x6 games of known
// fleets:
//   duel: the computer's Submarine at (0,0)-(0,1) and Cruiser at (2,0)-(2,2); the
//         player places the same fleet.
//   puzzle: the hidden Submarines at (0,0)-(0,1) and (2,0)-(2,1), the Cruiser at
//         (4,0)-(4,2).
// Every move is made a second after the one before.
class SessionFixture : public ::testing::Test {
public:
    static constexpr int64_t Side = 6;

    void StartDuel() {
        random.ExpectPlacement(Side, Side, 0, 0, Orientation::Horizontal)
            .ExpectPlacement(Side, Side, 2, 0, Orientation::Horizontal);
        session.Start({Side, GameKind::Duel, Opponent::Standard});
    }

    void PlaceFleet() {
        Act(0, 0);
        Act(2, 0);
    }

    void StartPuzzle() {
        random.ExpectPlacement(Side, Side, 0, 0, Orientation::Horizontal)
            .ExpectPlacement(Side, Side, 2, 0, Orientation::Horizontal)
            .ExpectPlacement(Side, Side, 4, 0, Orientation::Horizontal);
        session.Start({Side, GameKind::Puzzle, Opponent::Standard});
    }

    CellAction Act(int64_t row, int64_t col) {
        clock.Advance(1'000'000);
        return session.ActOnCell(Cell{row, col});
    }

    // Lets the clock run to the computer's move, and the computer make it.
    std::optional<ComputerShot> ComputerMoves() {
        if (const std::optional<double> due = session.ComputerMoveDue()) clock.Advance(*due - clock.NowMicroseconds());
        return session.WakeUp();
    }

    FakeClock clock;
    SeededRandom chance{11};
    ScriptedRandom random{&chance};
    RecordingKeeper keeper;
    GameSession session{clock, random, keeper, clock};
};

}  // namespace broadsider::testing
