// The session: how each game ends and what it leaves on record, the player's shots and
// misses and the time played, and when the computer moves.
#include <functional>
#include <optional>

#include "CaseNames.h"
#include "SessionFixture.h"

namespace broadsider::testing {
namespace {

// The cells of the 6x6 board without a ship in either fleet of the fixture, row-major.
std::vector<Cell> Water() {
    // Leaves out the eight fleet cells, (0,0)-(0,1), (2,0)-(2,2) and (4,0)-(4,2), so 28 of the 36
    // cells remain.
    std::vector<Cell> cells;
    for (int64_t row = 0; row < SessionFixture::Side; ++row)
        for (int64_t col = 0; col < SessionFixture::Side; ++col)
            if (!((row == 0 && col < 2) || (row == 2 && col < 3) || (row == 4 && col < 3))) cells.push_back({row, col});
    return cells;
}

// What a game's play counted, by the test's own count: shots, misses, and the seconds
// from the first shot to the last move.
struct Played {
    int64_t shots = 0;
    int64_t misses = 0;
    int64_t seconds = 0;
};

struct ExpectedRecord {
    GameKind kind;
    GameResult result;
};

struct EndCase {
    const char* name;
    std::function<Played(SessionFixture&)> play;
    std::optional<ExpectedRecord> record;  // none: the game leaves no record
};

Played SinkTheComputersFleet(SessionFixture& f) {
    f.StartDuel();
    f.PlaceFleet();
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{2, 0}, Cell{2, 1}, Cell{2, 2}}) f.Act(cell.row, cell.col);
    // Five hits and no misses; the 4 seconds are the span from the first of the five shots to the
    // last.
    return {5, 0, 4};
}

// The player fires only at water and the computer gets every turn it can.
Played MissUntilTheComputerWins(SessionFixture& f) {
    f.StartDuel();
    f.PlaceFleet();
    Played played;
    // The first shot is counted as a second after now, the step each Act is taken to make, and the
    // seconds run from it to the clock after the last computer move.
    const double firstShot = f.clock.NowMicroseconds() + 1'000'000;
    for (const Cell cell : Water()) {
        f.Act(cell.row, cell.col);
        ++played.shots;
        ++played.misses;
        while (f.session.ComputerMoveDue()) f.ComputerMoves();
        if (f.session.Result()) break;
    }
    // Integer division drops the part of a second, so 7.9 seconds counts as 7.
    played.seconds = static_cast<int64_t>((f.clock.NowMicroseconds() - firstShot) / 1'000'000);
    return played;
}

Played SolveThePuzzle(SessionFixture& f) {
    f.StartPuzzle();
    f.Act(5, 5);  // water
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{2, 0}, Cell{2, 1}, Cell{4, 0}, Cell{4, 1}, Cell{4, 2}})
        f.Act(cell.row, cell.col);
    // Eight shots including the one miss, and 7 seconds from the first shot to the eighth.
    return {8, 1, 7};
}

// A hit on (0,0) and a miss on (5,5) a second apart, then 3 seconds more before leaving: 2 shots,
// 1 miss, 4 seconds.
Played FireTwiceThen(SessionFixture& f, const std::function<void()>& leave) {
    f.Act(0, 0);
    f.Act(5, 5);
    f.clock.Advance(3'000'000);
    leave();
    return {2, 1, 4};
}

const EndCase EndCases[] = {
    {"DuelWon", SinkTheComputersFleet, ExpectedRecord{GameKind::Duel, GameResult::Won}},
    {"DuelLost", MissUntilTheComputerWins, ExpectedRecord{GameKind::Duel, GameResult::Lost}},
    {"DuelGivenUpInPlacement",
     [](SessionFixture& f) {
         f.StartDuel();
         // This Act lands during placement, so it is no shot. Giving up still leaves a GaveUp
         // record with nothing counted, unlike PlacementOnlyDuelLeft, where leaving leaves no
         // record.
         f.Act(0, 0);
         f.session.ShowSolution();
         return Played{};
     },
     ExpectedRecord{GameKind::Duel, GameResult::GaveUp}},
    {"DuelGivenUpInPlay",
     [](SessionFixture& f) {
         f.StartDuel();
         f.PlaceFleet();
         return FireTwiceThen(f, [&f] { f.session.ShowSolution(); });
     },
     ExpectedRecord{GameKind::Duel, GameResult::GaveUp}},
    {"PuzzleSolved", SolveThePuzzle, ExpectedRecord{GameKind::Puzzle, GameResult::Won}},
    {"PuzzleGivenUp",
     [](SessionFixture& f) {
         f.StartPuzzle();
         return FireTwiceThen(f, [&f] { f.session.ShowSolution(); });
     },
     ExpectedRecord{GameKind::Puzzle, GameResult::GaveUp}},
    {"PuzzleLeftByNewGame",
     [](SessionFixture& f) {
         f.StartPuzzle();
         return FireTwiceThen(f, [&f] { f.StartPuzzle(); });
     },
     ExpectedRecord{GameKind::Puzzle, GameResult::Abandoned}},
    {"DuelLeftForAnotherSize",
     [](SessionFixture& f) {
         f.StartDuel();
         f.PlaceFleet();
         // Starting a duel on a board of side 10 counts as leaving this one.
         return FireTwiceThen(f, [&f] { f.session.Start({10, GameKind::Duel, Opponent::Standard}); });
     },
     ExpectedRecord{GameKind::Duel, GameResult::Abandoned}},
    {"PuzzleLeftForADuel",
     [](SessionFixture& f) {
         f.StartPuzzle();
         return FireTwiceThen(f, [&f] { f.StartDuel(); });
     },
     ExpectedRecord{GameKind::Puzzle, GameResult::Abandoned}},
    {"DuelLeftByQuitting",
     [](SessionFixture& f) {
         f.StartDuel();
         f.PlaceFleet();
         return FireTwiceThen(f, [&f] { f.session.Leave(); });
     },
     ExpectedRecord{GameKind::Duel, GameResult::Abandoned}},
    {"PlacementOnlyDuelLeft",
     [](SessionFixture& f) {
         f.StartDuel();
         f.PlaceFleet();
         f.session.Leave();
         return Played{};
     },
     std::nullopt},
    {"UntouchedPuzzleLeft",
     [](SessionFixture& f) {
         f.StartPuzzle();
         // The untouched puzzle leaves no record, and neither does the new duel, which the test
         // then leaves with no ship placed.
         f.StartDuel();
         return Played{};
     },
     std::nullopt},
};

class GameEnds : public SessionFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnds, LeaveTheirRecordOnce) {
    const EndCase& c = GetParam();
    const Played played = c.play(*this);
    session.Leave();  // quitting afterwards adds nothing for a game that has ended or been left

    if (!c.record) {
        EXPECT_TRUE(keeper.records.empty());
        return;
    }
    ASSERT_EQ(keeper.records.size(), 1u);
    const GameRecord& record = keeper.records[0];
    EXPECT_EQ(record.kind, c.record->kind);
    EXPECT_EQ(record.side, Side);
    // Only a duel records its opponent; a puzzle records none.
    EXPECT_EQ(record.opponent, c.record->kind == GameKind::Duel ? std::optional(Opponent::Standard) : std::nullopt);
    EXPECT_EQ(record.result, c.record->result);
    EXPECT_EQ(record.shots, played.shots);
    EXPECT_EQ(record.misses, played.misses);
    EXPECT_EQ(record.seconds, played.seconds);
    // The end time only has to lie past a constant bound.
    EXPECT_GT(record.endUtcSeconds, 1'797'512'226);
}

INSTANTIATE_TEST_SUITE_P(Table, GameEnds, ::testing::ValuesIn(EndCases), CaseNames());

// Placing ships, refused shots and the cells Show Solution reveals are not shots.
TEST_F(SessionFixture, CountsOnlyThePlayersAcceptedShots) {
    StartDuel();
    PlaceFleet();
    Act(0, 0);
    Act(0, 0);   // already fired at
    Act(-1, 9);  // off the board
    EXPECT_EQ(session.Shots(), 1);
    Act(5, 5);  // a miss: the computer's turn
    Act(4, 4);  // swallowed
    EXPECT_EQ(session.Shots(), 2);
    EXPECT_EQ(session.Misses(), 1);
    session.ShowSolution();
    EXPECT_EQ(session.Shots(), 2);
}

TEST_F(SessionFixture, AMarkedCellIsLeftAloneUntilTheMarkIsOff) {
    StartPuzzle();
    ASSERT_TRUE(session.ToggleWaterMark({5, 5}));
    const CellAction onTheMark = Act(5, 5);
    EXPECT_EQ(onTheMark.kind, CellActionKind::MarkedWater);
    EXPECT_FALSE(onTheMark.changed);
    EXPECT_EQ(session.Game().MarkAt(5, 5), ShotMark::Untouched);
    EXPECT_EQ(session.Shots(), 0);

    // A second toggle takes the mark off, and the same cell is then revealed as an ordinary shot.
    ASSERT_TRUE(session.ToggleWaterMark({5, 5}));
    EXPECT_EQ(Act(5, 5).kind, CellActionKind::Reveal);
    EXPECT_EQ(session.Shots(), 1);
}

TEST_F(SessionFixture, TimePlayedRunsFromTheFirstShotAndStopsAtTheEnd) {
    StartPuzzle();
    clock.Advance(60'000'000);  // looking at the clues is not play yet
    EXPECT_EQ(session.SecondsPlayed(), 0);
    Act(5, 5);
    clock.Advance(2'500'000);
    // 2.5 seconds of play report as 2: whole seconds, rounded down.
    EXPECT_EQ(session.SecondsPlayed(), 2);
    session.ShowSolution();
    clock.Advance(10'000'000);
    // The clock stopped at Show Solution, so ten more seconds add nothing.
    EXPECT_EQ(session.SecondsPlayed(), 2);
}

TEST_F(SessionFixture, ADuelIsPlayedByTheChosenOpponent) {
    for (const Opponent opponent : {Opponent::Strong, Opponent::Standard}) {
        session.Start({Side, GameKind::Duel, opponent});
        EXPECT_EQ(session.Game().ComputerOpponent(), opponent);
    }
}

// ---- The computer's move ------------------------------------------------------------

class ComputerTiming : public SessionFixture {
protected:
    // Each timing test starts in play, with the fleet placed and the player to shoot.
    void SetUp() override {
        StartDuel();
        PlaceFleet();
    }
};

TEST_F(ComputerTiming, TheMoveIsDueOneAndAHalfSecondsAfterAMissAndNotBefore) {
    EXPECT_FALSE(session.ComputerMoveDue());
    Act(5, 5);
    // ComputerMoveDue gives the clock time of the due move in microseconds, so after the miss it
    // is now plus 1'500'000; it gives no value while no move waits.
    ASSERT_EQ(session.ComputerMoveDue(), clock.NowMicroseconds() + 1'500'000);
    // One microsecond early, WakeUp returns no shot and the move stays due; one more microsecond
    // and it fires.
    clock.Advance(1'499'999);
    EXPECT_FALSE(session.WakeUp()) << "woken early, it waits";
    EXPECT_TRUE(session.ComputerMoveDue());
    clock.Advance(1);
    const std::optional<ComputerShot> shot = session.WakeUp();
    ASSERT_TRUE(shot);
    // The outcome only has to be a real shot, whatever it hit.
    EXPECT_NE(shot->outcome, ComputerShotOutcome::NotComputersTurn);
}

TEST_F(ComputerTiming, AHitIsFollowedByAnotherShotOneAndAHalfSecondsLater) {
    Act(5, 5);
    // The 40-shot cap stops the loop if the computer's turn never ends. A hit sets the next move
    // 1.5 seconds on, and any other outcome leaves none due.
    for (int shot = 0; shot < 40 && session.Game().WhoseTurn() == Turn::Computer; ++shot) {
        const std::optional<ComputerShot> fired = ComputerMoves();
        ASSERT_TRUE(fired);
        if (fired->outcome == ComputerShotOutcome::Hit) {
            EXPECT_EQ(session.ComputerMoveDue(), clock.NowMicroseconds() + 1'500'000);
        } else {
            EXPECT_FALSE(session.ComputerMoveDue());
        }
    }
}

TEST_F(ComputerTiming, ClicksMeanwhileNeitherActNorPutTheMoveOff) {
    Act(5, 5);
    const std::optional<double> due = session.ComputerMoveDue();
    // A click while the computer's move waits is refused as NotYourTurn, and the due time stays
    // exactly where it was.
    const CellAction click = Act(0, 0);
    EXPECT_EQ(click.kind, CellActionKind::NotYourTurn);
    EXPECT_FALSE(click.changed);
    EXPECT_EQ(session.ComputerMoveDue(), due);
}

TEST_F(ComputerTiming, GivingUpOrANewGameDropsAWaitingMove) {
    Act(5, 5);
    // Show Solution drops the waiting move, so even 10 seconds later WakeUp fires nothing.
    session.ShowSolution();
    EXPECT_FALSE(session.ComputerMoveDue());
    clock.Advance(10'000'000);
    EXPECT_FALSE(session.WakeUp());

    StartDuel();
    PlaceFleet();
    Act(5, 5);
    // Starting a new duel while a move waits likewise drops it.
    StartDuel();
    EXPECT_FALSE(session.ComputerMoveDue());
}

}  // namespace
}  // namespace broadsider::testing
