// The texts that report what the game's commands did: the only tests that read them.
#include <functional>

#include <gtest/gtest.h>

#include "GameFixtures.h"

namespace broadsider::testing {
namespace {

// Each pair holds the text MessageFor returns and the exact text expected. The ShipPlaced text
// names the next ship and its size, which here is 4, a Broadsider. A default-built ComputerShot
// reads as the refusal "Not computer's turn!". Cells print as (row,col) with no space, even with a
// two-digit column such as 10.
TEST(OutcomeMessagesTest, EveryOutcomeHasItsText) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {MessageFor(PlacementResult{PlacementOutcome::NotInPlacementPhase}), "Not in ship placement phase!"},
        {MessageFor(PlacementResult{PlacementOutcome::AllShipsAlreadyPlaced}), "All ships already placed!"},
        {MessageFor(PlacementResult{PlacementOutcome::InvalidCoordinates}), "Invalid coordinates!"},
        {MessageFor(PlacementResult{PlacementOutcome::CannotPlaceShip}),
         "Cannot place ship here! Ships cannot touch or overlap."},
        {MessageFor(PlacementResult{PlacementOutcome::ShipPlaced, 4}), "Ship placed! Place your Broadsider (size 4)"},
        {MessageFor(PlacementResult{PlacementOutcome::AllShipsPlaced}), "All ships placed! Game starting..."},
        {MessageFor(ShotOutcome::NotYourTurn), "Not your turn!"},
        {MessageFor(ShotOutcome::InvalidCoordinates), "Invalid coordinates!"},
        {MessageFor(ShotOutcome::AlreadyAttacked), "Already attacked this cell!"},
        {MessageFor(ShotOutcome::Hit), "HIT!"},
        {MessageFor(ShotOutcome::HitAndWon), "HIT! You won the game!"},
        {MessageFor(ShotOutcome::Miss), "MISS!"},
        {MessageFor(ComputerShot{}), "Not computer's turn!"},
        {MessageFor(ComputerShot{ComputerShotOutcome::Hit, Cell{0, 10}}), "Computer HIT at (0,10)"},
        {MessageFor(ComputerShot{ComputerShotOutcome::HitAndWon, Cell{9, 2}}), "Computer HIT at (9,2) and won!"},
        {MessageFor(ComputerShot{ComputerShotOutcome::Miss, Cell{3, 7}}), "Computer MISS at (3,7)"},
    };
    // EXPECT rather than ASSERT, so one run reports every mismatched text.
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
}

// One command run against the game, paired with the text it must return.
struct TextStep {
    std::function<std::string(BroadsiderGame&)> command;
    std::string text;
};

// A 6x6 duel through the commands that answer with texts: the computer's ships lie on
// (0,0)-(0,1) and (0,3)-(0,5), the human's go to (5,0)-(5,1) and (5,3)-(5,5).
TEST(OutcomeMessagesTest, TextCommandsReportWhatHappened) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame game(6, 6, GameMode::VersusComputer, random);
    // The place and fire helpers capture their coordinates by value, so each closure stored in
    // steps keeps its own cell.
    const auto place = [](int64_t row, int64_t col) {
        return [=](BroadsiderGame& g) { return g.PlacePlayerShip(row, col); };
    };
    const auto fire = [](int64_t row, int64_t col) {
        return [=](BroadsiderGame& g) { return g.HumanAttack(row, col); };
    };
    // The draw is queued just before the attack, so that attack is the one that consumes it.
    const auto computer = [&random](BroadsiderGame& g) {
        random.Expect(0, 0, 0);  // the one cell the score map can choose: the centre
        return g.ComputerAttack();
    };
    // Each step depends on the state the steps before it leave. The first shot comes before
    // placement, so it is refused. (4,0) sits next to the ship at (5,0), so that placement is
    // refused. The miss at (3,3) hands the turn to the computer, whose shot at (3,3) misses the
    // human's ships on row 5 and hands the turn back. The last four hits complete the computer's
    // fleet.
    const std::vector<TextStep> steps = {
        {fire(0, 0), "Not your turn!"},
        {place(-1, 0), "Invalid coordinates!"},
        {place(5, 0), "Ship placed! Place your Cruiser (size 3)"},
        {place(4, 0), "Cannot place ship here! Ships cannot touch or overlap."},
        {place(5, 3), "All ships placed! Game starting..."},
        {place(0, 0), "Not in ship placement phase!"},
        {[](BroadsiderGame& g) { return g.ComputerAttack(); }, "Not computer's turn!"},
        {fire(0, 6), "Invalid coordinates!"},
        {fire(0, 0), "HIT!"},
        {fire(0, 0), "Already attacked this cell!"},
        {fire(3, 3), "MISS!"},
        {computer, "Computer MISS at (3,3)"},
        {fire(0, 1), "HIT!"},
        {fire(0, 3), "HIT!"},
        {fire(0, 4), "HIT!"},
        {fire(0, 5), "HIT! You won the game!"},
    };
    // The step index in the failure message shows where the script first diverged.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].command(game), steps[i].text) << "step " << i;
    // Zero left shows the draw queued by the computer step was consumed.
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace broadsider::testing
