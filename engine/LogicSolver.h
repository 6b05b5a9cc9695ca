#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "LogicPuzzle.h"

// The logic puzzle's solver: how many fleets answer a puzzle, and how far reasoning alone
// gets. Callable on any puzzle, without a game; the solution a puzzle carries is never read.
namespace broadsider {

enum class SolutionCount {
    None,
    One,
    Several,  // two or more: the count stops at two
};

// The solutions consistent with the clues, the givens, the fleet and the no-touch rule
// (ships never overlap or touch, not even at a corner). A puzzle with a fault (FindFault)
// has none.
SolutionCount CountSolutions(const LogicPuzzle& puzzle);

// The deductions a player can make, and no others:
enum class Deduction {
    // A line whose clue equals its known ship cells is water elsewhere; one whose clue
    // equals its known ship cells plus its unknown cells is ship in all of them.
    Lines,
    // The corner neighbours of a ship cell are water, and so are the cells around a run as
    // long as the fleet's longest ship.
    NoTouching,
    // Every missing ship lies on one of its candidate placements (a straight run of its
    // length that agrees with all that is known and with the clues): cells no candidate
    // covers are water; what every candidate through a known ship cell agrees on holds; a
    // run closed by water or the edge at both ends is a finished ship; a size with exactly
    // as many candidates as missing ships has its ships there.
    Fleet,
    // A cell whose one value leads by the three deductions above to a contradiction has
    // the other value.
    Trial,
};

// A few deductions, as a value: which ones the solver may use, which ones it needed.
class DeductionSet {
public:
    constexpr DeductionSet() = default;
    constexpr DeductionSet(std::initializer_list<Deduction> deductions) {
        for (const Deduction deduction : deductions) mBits |= BitOf(deduction);
    }
    static constexpr DeductionSet All() {
        return {Deduction::Lines, Deduction::NoTouching, Deduction::Fleet, Deduction::Trial};
    }

    constexpr bool Has(Deduction deduction) const { return (mBits & BitOf(deduction)) != 0; }
    constexpr void Add(Deduction deduction) { mBits |= BitOf(deduction); }
    constexpr DeductionSet Without(Deduction deduction) const {
        DeductionSet rest = *this;
        rest.mBits &= ~BitOf(deduction);
        return rest;
    }
    constexpr bool operator==(const DeductionSet& other) const { return mBits == other.mBits; }
    constexpr bool operator!=(const DeductionSet& other) const { return mBits != other.mBits; }

private:
    static constexpr unsigned BitOf(Deduction deduction) { return 1U << static_cast<unsigned>(deduction); }

    unsigned mBits = 0;
};

enum class DeductionOutcome {
    Finished,       // every cell decided, and the grid answers the puzzle
    Stalled,        // the deductions decide nothing more
    Contradiction,  // the puzzle has no solution: the deductions met one
    Refused,        // the puzzle has a fault (FindFault); the grid is empty
};

struct DeductionResult {
    DeductionOutcome outcome = DeductionOutcome::Refused;
    std::vector<CellValue> grid;  // row-major, side x side: what was decided when it stopped
    DeductionSet used;            // the deductions that decided at least one cell
};

// Applies the allowed deductions to the puzzle's givens until they decide nothing more.
// The cheaper deductions go first: a trial is made only when the others are stuck.
DeductionResult Deduce(const LogicPuzzle& puzzle, DeductionSet allowed = DeductionSet::All());

}  // namespace broadsider
