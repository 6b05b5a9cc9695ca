#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Clocks.h"
#include "GameKinds.h"
#include "GameRecord.h"
#include "engine/BroadsiderGame.h"
#include "engine/Opponents.h"

namespace broadsider {

// The game a player chooses: the board, the kind of game and, for a duel, the opponent.
struct GameChoice {
    int64_t side = 8;
    GameKind kind = GameKind::Duel;
    Opponent opponent = Opponent::Standard;
};

// What a click or a key on a cell of the main board did.
enum class CellActionKind {
    Placement,    // a ship was placed, or the placement refused
    NotYourTurn,  // a duel on the computer's turn: nothing happens
    Reveal,       // a puzzle cell uncovered, or the reveal refused
    Shot,         // the player fired at the computer's fleet, or the shot was refused
    MarkedWater,  // the player marked the cell as water: nothing happens until the mark is off
};

struct CellAction {
    CellActionKind kind = CellActionKind::NotYourTurn;
    PlacementResult placement;                    // of a Placement
    ShotOutcome shot = ShotOutcome::NotYourTurn;  // of a Reveal or a Shot
    bool changed = false;                         // whether the game changed
};

// One game at a time and everything around it: whose move is due and when (the
// computer answers 1.5 s after it gets the turn), the player's shots and misses, the
// time played, Show Solution, and the end of the game. Every game that ends, and every
// game left unfinished after at least one shot, leaves one record with the keeper.
//
// The session knows no window: the window forwards the player's clicks, keys and
// buttons, asks what to show, and wakes the session when the computer's move is due.
class GameSession {
public:
    GameSession(MonotonicClock& clock, RandomSource& random, RecordKeeper& keeper = NoRecords(),
                WallClock& wallClock = SystemWallClock());

    void KeepRecordsWith(RecordKeeper& keeper) { mKeeper = &keeper; }

    // Starts the chosen game. A game in play is left first and recorded as abandoned.
    void Start(const GameChoice& choice);
    // The program is quitting: a game in play is left. The game stays on show.
    void Leave();

    const BroadsiderGame& Game() const { return *mGame; }
    const GameChoice& Choice() const { return mChoice; }

    // The player's moves.
    CellAction ActOnCell(Cell cell);
    bool ToggleWaterMark(Cell cell);  // false where no mark can go
    void RotateShip();
    void ResetShips();
    void ShowSolution();

    // When the computer's next move is due on the clock, in microseconds; none while
    // no move waits.
    std::optional<double> ComputerMoveDue() const { return mComputerMoveDue; }
    // Makes the computer's move once it is due; answers the shot, or none when nothing
    // was due yet.
    std::optional<ComputerShot> WakeUp();
    // The cell of the computer's latest shot in this game; none before its first.
    std::optional<Cell> LastComputerShot() const { return mLastComputerShot; }

    int64_t Shots() const { return mShots; }
    int64_t Misses() const { return mMisses; }
    int64_t SecondsPlayed() const;  // from the first shot to the end, or to now while in play
    std::optional<GameResult> Result() const { return mResult; }

private:
    std::unique_ptr<BroadsiderGame> MakeGame(const GameChoice& choice);
    CellAction Fire(Cell cell, CellActionKind kind);
    void CountShot(ShotOutcome outcome);
    void ScheduleComputerMove();
    void EndIfDecided();
    void End(GameResult result);

    MonotonicClock* mClock;
    RandomSource* mRandom;
    RecordKeeper* mKeeper;
    WallClock* mWallClock;

    GameChoice mChoice;
    std::unique_ptr<BroadsiderGame> mGame;
    std::optional<double> mComputerMoveDue;
    std::optional<Cell> mLastComputerShot;
    int64_t mShots = 0;
    int64_t mMisses = 0;
    std::optional<double> mFirstShotAt;
    std::optional<double> mEndedAt;
    std::optional<GameResult> mResult;
};

}  // namespace broadsider
