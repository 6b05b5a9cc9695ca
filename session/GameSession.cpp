#include "GameSession.h"

#include <algorithm>
#include <cmath>

#include "engine/LogicPuzzleGenerator.h"

namespace broadsider {

namespace {

constexpr double ComputerDelayMicroseconds = 1'500'000;

// A game with no cells stands in until the first game starts: making it draws nothing.
std::unique_ptr<BroadsiderGame> NoGameYet(RandomSource& random) {
    return std::make_unique<BroadsiderGame>(0, 0, GameMode::Puzzle, random);
}

bool IsDuel(const BroadsiderGame& game) { return game.PlayMode() == GameMode::VersusComputer; }

}  // namespace

GameSession::GameSession(MonotonicClock& clock, RandomSource& random, RecordKeeper& keeper, WallClock& wallClock)
    : mClock(&clock), mRandom(&random), mKeeper(&keeper), mWallClock(&wallClock), mGame(NoGameYet(random)) {}

void GameSession::Start(const GameChoice& choice) {
    Leave();
    mChoice = choice;
    mGame = MakeGame(choice);
    mComputerMoveDue.reset();
    mLastComputerShot.reset();
    mShots = 0;
    mMisses = 0;
    mFirstShotAt.reset();
    mEndedAt.reset();
    mResult.reset();
}

// A logic puzzle comes from the generator; a board it cannot make one for gets the
// puzzle with a randomly hidden fleet instead.
std::unique_ptr<BroadsiderGame> GameSession::MakeGame(const GameChoice& choice) {
    if (choice.kind == GameKind::LogicPuzzle) {
        if (const std::optional<LogicPuzzle> puzzle = GenerateLogicPuzzle(choice.side, *mRandom))
            return std::make_unique<BroadsiderGame>(*puzzle, *mRandom);
    }
    const GameMode mode = choice.kind == GameKind::Duel ? GameMode::VersusComputer : GameMode::Puzzle;
    auto game = std::make_unique<BroadsiderGame>(choice.side, choice.side, mode, *mRandom);
    if (mode == GameMode::VersusComputer) game->SetComputerOpponent(choice.opponent);
    return game;
}

// A game left before its end counts only once the player has fired: a duel left during
// its placement was never played.
void GameSession::Leave() {
    mComputerMoveDue.reset();
    if (mResult) return;
    if (mShots > 0) {
        End(GameResult::Abandoned);
    } else {
        mResult = GameResult::Abandoned;
    }
}

// Placing, firing or uncovering, as the game's phase and mode say.
CellAction GameSession::ActOnCell(Cell cell) {
    if (mGame->Phase() == GameState::Placement) {
        CellAction action;
        action.kind = CellActionKind::Placement;
        action.placement = mGame->PlaceNextShip(cell.row, cell.col);
        action.changed = true;
        return action;
    }
    if (IsDuel(*mGame) && mGame->WhoseTurn() != Turn::Human) return CellAction{};
    if (mGame->HasWaterMark(cell.row, cell.col)) {
        CellAction marked;
        marked.kind = CellActionKind::MarkedWater;
        return marked;
    }
    return Fire(cell, IsDuel(*mGame) ? CellActionKind::Shot : CellActionKind::Reveal);
}

// A refused shot changes nothing; a won puzzle still answers a reveal as a change, and
// nothing is different on it.
CellAction GameSession::Fire(Cell cell, CellActionKind kind) {
    CellAction action;
    action.kind = kind;
    action.shot = mGame->FireHumanShot(cell.row, cell.col);
    action.changed = kind == CellActionKind::Reveal
                         ? action.shot != ShotOutcome::InvalidCoordinates && action.shot != ShotOutcome::AlreadyAttacked
                         : !IsRefusal(action.shot);
    CountShot(action.shot);
    ScheduleComputerMove();
    EndIfDecided();
    return action;
}

void GameSession::CountShot(ShotOutcome outcome) {
    if (IsRefusal(outcome)) return;
    if (!mFirstShotAt) mFirstShotAt = mClock->NowMicroseconds();
    ++mShots;
    if (outcome == ShotOutcome::Miss) ++mMisses;
}

bool GameSession::ToggleWaterMark(Cell cell) { return mGame->ToggleWaterMark(cell.row, cell.col); }

void GameSession::RotateShip() { mGame->ToggleShipOrientation(); }

void GameSession::ResetShips() { mGame->ResetShipPlacement(); }

// In a puzzle the hidden fleet is shown; in a duel the player gives up. Either way the
// game counts as given up, unless it had ended already.
void GameSession::ShowSolution() {
    if (mGame->GridSize() == 0) return;
    mGame->ShowSolution();
    if (!mResult) End(GameResult::GaveUp);
    ScheduleComputerMove();
}

// The computer answers 1.5 s after it got the turn, and again 1.5 s after each hit; a
// click meanwhile does not put its move off.
void GameSession::ScheduleComputerMove() {
    const bool due = IsDuel(*mGame) && mGame->Phase() == GameState::Playing && mGame->WhoseTurn() == Turn::Computer;
    if (!due) {
        mComputerMoveDue.reset();
    } else if (!mComputerMoveDue) {
        mComputerMoveDue = std::floor(std::max(0.0, mClock->NowMicroseconds() + ComputerDelayMicroseconds));
    }
}

std::optional<ComputerShot> GameSession::WakeUp() {
    if (!mComputerMoveDue || mClock->NowMicroseconds() < *mComputerMoveDue) return std::nullopt;
    mComputerMoveDue.reset();
    const ComputerShot shot = mGame->FireComputerShot();
    if (shot.cell) mLastComputerShot = shot.cell;
    ScheduleComputerMove();
    EndIfDecided();
    return shot;
}

void GameSession::EndIfDecided() {
    if (mResult) return;
    if (mGame->Phase() == GameState::PlayerWon) End(GameResult::Won);
    if (mGame->Phase() == GameState::ComputerWon) End(GameResult::Lost);
}

void GameSession::End(GameResult result) {
    mResult = result;
    mEndedAt = mClock->NowMicroseconds();
    const bool duel = mChoice.kind == GameKind::Duel;
    mKeeper->Keep({mWallClock->UtcSeconds(), mChoice.kind, mChoice.side,
                   duel ? std::optional<Opponent>(mChoice.opponent) : std::nullopt, result, mShots, mMisses,
                   SecondsPlayed()});
}

int64_t GameSession::SecondsPlayed() const {
    if (!mFirstShotAt) return 0;
    const double end = mEndedAt ? *mEndedAt : mClock->NowMicroseconds();
    return static_cast<int64_t>(std::max(0.0, (end - *mFirstShotAt) / 1'000'000));
}

}  // namespace broadsider
