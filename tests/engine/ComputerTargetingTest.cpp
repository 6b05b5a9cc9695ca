// The computer's shot: which cell the targeting cascade picks, with which draws, and
// what the shot does to the game.
#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/Random.h"

namespace broadsider::testing {
namespace {

struct DrawOf {
    int64_t low;
    int64_t high;
    int64_t value;
};

constexpr ComputerShotOutcome Hit = ComputerShotOutcome::Hit;
constexpr ComputerShotOutcome Miss = ComputerShotOutcome::Miss;

ComputerShot HitAt(int64_t row, int64_t col) { return {Hit, Cell{row, col}}; }
ComputerShot MissAt(int64_t row, int64_t col) { return {Miss, Cell{row, col}}; }

struct ExpectedShot {
    std::vector<DrawOf> draws;
    ComputerShot shot;
};

class ComputerTargetingTest : public ::testing::Test, public DuelFixture {
protected:
    // Gives the computer the turn whenever the human has it, scripts each shot's draws and
    // checks where it fell, what it hit and who fires next.
    void ExpectComputerShots(const std::vector<ExpectedShot>& shots) {
        for (const ExpectedShot& expected : shots) {
            if (Game().WhoseTurn() == Turn::Human) {
                ASSERT_NO_FATAL_FAILURE(HumanMisses());
            }
            for (const DrawOf& draw : expected.draws) Random().Expect(draw.low, draw.high, draw.value);
            ASSERT_EQ(Game().FireComputerShot(), expected.shot);
            EXPECT_EQ(Random().Remaining(), 0u) << MessageFor(expected.shot);
            const bool hit = expected.shot.outcome == Hit;
            EXPECT_EQ(Game().WhoseTurn(), hit ? Turn::Computer : Turn::Human) << MessageFor(expected.shot);
        }
    }
};

struct ScoreMapCase {
    int64_t side;
    ComputerShot firstShot;
    DrawOf secondDraw;
    ComputerShot secondShot;
};

void PrintTo(const ScoreMapCase& c, std::ostream* os) {
    *os << c.side << "x" << c.side << ", second draw " << c.secondDraw.value << " of 0.." << c.secondDraw.high;
}

class ScoreMapTest : public ComputerTargetingTest, public ::testing::WithParamInterface<ScoreMapCase> {};

// The first shot goes to the centre, the only best cell of an empty board; after it
// misses, the cells tied at the next best score are drawn among in row-major order.
TEST_P(ScoreMapTest, FirstShotsFollowTheScoreMap) {
    const ScoreMapCase& c = GetParam();
    StartDuel(c.side, TopRowsFleet(c.side), BottomRowsFleet(c.side));
    ExpectComputerShots({{{{0, 0, 0}}, c.firstShot}, {{c.secondDraw}, c.secondShot}});
}

INSTANTIATE_TEST_SUITE_P(Boards, ScoreMapTest,
                         ::testing::Values(ScoreMapCase{6, MissAt(3, 3), {0, 5, 0}, MissAt(1, 3)},
                                           ScoreMapCase{6, MissAt(3, 3), {0, 5, 5}, MissAt(4, 4)},
                                           ScoreMapCase{8, MissAt(4, 4), {0, 5, 0}, MissAt(2, 4)},
                                           ScoreMapCase{8, MissAt(4, 4), {0, 5, 5}, HitAt(5, 5)},
                                           ScoreMapCase{10, MissAt(5, 5), {0, 7, 0}, MissAt(3, 5)},
                                           ScoreMapCase{10, MissAt(5, 5), {0, 7, 7}, HitAt(7, 5)}));

// A lone hit is probed below, right, above and left, without a draw; the line it then
// forms is extended at its one open end.
TEST_F(ComputerTargetingTest, ProbesAroundALoneHitInFixedOrder) {
    StartDuel(10, TopRowsFleet(10), {{5, 4, H}, {9, 0, H}, {9, 6, H}, {7, 0, H}, {0, 0, H}});
    ExpectComputerShots({
        {{{0, 0, 0}}, HitAt(5, 5)},
        {{}, MissAt(6, 5)},
        {{}, MissAt(5, 6)},
        {{}, MissAt(4, 5)},
        {{}, HitAt(5, 4)},
        {{{0, 0, 0}}, MissAt(5, 3)},
    });
}

// Two open ends: 0 picks the left one, 1 the right one; a single open end is still drawn.
TEST_F(ComputerTargetingTest, ExtendsAHorizontalLineAtItsOpenEnds) {
    StartDuel(10, TopRowsFleet(10), {{9, 0, H}, {9, 3, H}, {9, 6, H}, {0, 0, H}, {5, 5, H}});
    ExpectComputerShots({
        {{{0, 0, 0}}, HitAt(5, 5)},
        {{}, MissAt(6, 5)},
        {{}, HitAt(5, 6)},
        {{{0, 1, 0}}, MissAt(5, 4)},
        {{{0, 0, 0}}, HitAt(5, 7)},
        {{{0, 0, 0}}, HitAt(5, 8)},
        {{{0, 0, 0}}, MissAt(5, 9)},
    });
}

// A vertical line: the horizontal check at its top cell finds no line and draws nothing.
// The ends of a sunk ship are still fired at; a line closed at both ends hands over to
// the score map.
TEST_F(ComputerTargetingTest, FinishesAVerticalLineThenReturnsToTheScoreMap) {
    StartDuel(10, TopRowsFleet(10), {{5, 5, V}, {9, 0, H}, {9, 6, H}, {0, 0, H}, {2, 0, V}});
    ExpectComputerShots({
        {{{0, 0, 0}}, HitAt(5, 5)},
        {{}, HitAt(6, 5)},
        {{{0, 1, 1}}, MissAt(7, 5)},
        {{{0, 0, 0}}, MissAt(4, 5)},
        {{{0, 6, 0}}, MissAt(3, 5)},
    });
}

TEST_F(ComputerTargetingTest, RefusesOutOfTurnAndChangesNothing) {
    StartDuel(6, TopRowsFleet(6), {});
    const auto expectRefusal = [this](const char* situation) {
        const std::string before = Observe(Game());
        EXPECT_EQ(Game().FireComputerShot(), ComputerShot{}) << situation;
        EXPECT_EQ(Observe(Game()), before) << situation;
    };
    expectRefusal("placement");
    PlaceHumanFleet(Game(), BottomRowsFleet(6));
    expectRefusal("the human's turn");
    for (const auto& [row, col] : CellList{{0, 0}, {0, 1}, {0, 3}, {0, 4}}) Game().FireHumanShot(row, col);
    ASSERT_EQ(Game().FireHumanShot(0, 5), ShotOutcome::HitAndWon);
    expectRefusal("the human has won");

    ScriptedRandom puzzleRandom;
    BroadsiderGame puzzle = MakePuzzle(puzzleRandom, 6, SmallPuzzleFleet());
    const std::string before = Observe(puzzle);
    EXPECT_EQ(puzzle.FireComputerShot(), ComputerShot{});
    EXPECT_EQ(Observe(puzzle), before);
}

// Against any fleet the computer wins, says so, and then refuses to fire again.
TEST(ComputerVictoryTest, TheWinningHitEndsTheGame) {
    SeededRandom seeded(7);
    ScriptedRandom random(&seeded);
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame game(6, 6, GameMode::VersusComputer, random);
    PlaceHumanFleet(game, BottomRowsFleet(6));
    ComputerShot last;
    for (int64_t water = 18; game.Phase() == GameState::Playing; ++water) {
        ASSERT_EQ(game.FireHumanShot(water / 6, water % 6), ShotOutcome::Miss);
        while (game.WhoseTurn() == Turn::Computer && game.Phase() == GameState::Playing) {
            last = game.FireComputerShot();
        }
    }
    EXPECT_EQ(game.Phase(), GameState::ComputerWon);
    EXPECT_EQ(game.WhoseTurn(), Turn::Computer);
    EXPECT_EQ(last.outcome, ComputerShotOutcome::HitAndWon);
    ASSERT_TRUE(last.cell.has_value());
    EXPECT_TRUE(game.HasShipAt(last.cell->row, last.cell->col));
    const std::string before = Observe(game);
    EXPECT_EQ(game.FireComputerShot(), ComputerShot{});
    EXPECT_EQ(game.FireHumanShot(5, 5), ShotOutcome::NotYourTurn);
    EXPECT_EQ(Observe(game), before);
}

// Answers the middle of every range and remembers the ranges asked for.
class MiddleRandom : public RandomSource {
public:
    int64_t InRange(int64_t low, int64_t high) override {
        ranges.emplace_back(low, high);
        return low + (high - low) / 2;
    }
    std::vector<std::pair<int64_t, int64_t>> ranges;
};

// When every random attempt lands on a known cell, the computer takes the first untouched
// cell in row-major order instead of firing at a known cell again.
TEST(ComputerRandomTargetTest, NeverFiresAgainAtAKnownCell) {
    // With middle draws the computer's only ship lies on (4,4) and (4,5), and each random
    // attempt lands on (4,4), the first cell the score map fires at. This human fleet
    // leaves untouched cells that no ship fits across any more, so the random fallback
    // comes into play.
    MiddleRandom random;
    BroadsiderGame game(10, 10, GameMode::VersusComputer, random);
    PlaceHumanFleet(game, {{5, 5, H}, {0, 0, V}, {6, 8, V}, {0, 2, H}, {9, 3, H}});

    int64_t fallbackShots = 0;
    int64_t nextHumanShot = 0;
    for (int64_t shot = 0; game.Phase() == GameState::Playing; ++shot) {
        ASSERT_LT(shot, 200) << "the game does not end";
        if (game.WhoseTurn() == Turn::Human) {
            while (nextHumanShot == 44 || nextHumanShot == 45) ++nextHumanShot;  // the computer's ship
            ASSERT_EQ(game.FireHumanShot(nextHumanShot / 10, nextHumanShot % 10), ShotOutcome::Miss);
            ++nextHumanShot;
            continue;
        }
        int64_t firstUntouched = 0;
        while (game.ComputerMarkAt(firstUntouched / 10, firstUntouched % 10) != ShotMark::Untouched) {
            ++firstUntouched;
        }
        random.ranges.clear();
        const ComputerShot fired = game.FireComputerShot();
        if (random.ranges.size() <= 2) continue;

        ++fallbackShots;
        EXPECT_EQ(random.ranges.size(), 2002u) << "1001 attempts, row then column";
        EXPECT_EQ(random.ranges.front(), std::make_pair(int64_t{0}, int64_t{9}));
        EXPECT_EQ(random.ranges.back(), std::make_pair(int64_t{0}, int64_t{9}));
        EXPECT_EQ(fired.cell, (Cell{firstUntouched / 10, firstUntouched % 10}));
    }
    EXPECT_GT(fallbackShots, 0) << "the fleet no longer brings the computer to its random fallback";
    EXPECT_EQ(game.Phase(), GameState::ComputerWon);
}

}  // namespace
}  // namespace broadsider::testing
