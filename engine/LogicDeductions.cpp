#include "LogicDeductions.h"

#include <algorithm>
#include <optional>

namespace broadsider {

namespace {

enum class Step {
    Nothing,
    Progress,
    Contradiction,
};

// A maximal run of ship cells joined side by side. In a solution every run is straight
// and is a whole ship or part of one.
struct Run {
    CellSet cells;
    CellSet ends;  // the cells that would lengthen it: both ends, or all four sides of a single cell
    bool straight;
};

bool IsClosed(const Run& run, const Knowledge& known) { return (run.ends - known.water).Empty(); }

Run RunFrom(const PuzzleBoard& board, const CellSet& ships, int64_t start) {
    Run run{CellSet::Of(start), {}, true};
    for (CellSet grown = run.cells;; run.cells = grown) {
        grown = run.cells | (board.Orthogonal(run.cells) & ships);
        if (grown == run.cells) break;
    }
    const Cell first = board.CellAt(start);
    const bool inRow = (run.cells - board.LineCells(first.row)).Empty();
    const bool inColumn = (run.cells - board.LineCells(board.Side() + first.col)).Empty();
    run.straight = inRow || inColumn;
    if (inRow && inColumn) {
        run.ends = board.Orthogonal(run.cells);
    } else {
        run.ends = inRow ? board.Sideways(run.cells) : board.Upright(run.cells);
    }
    return run;
}

std::vector<Run> RunsOf(const PuzzleBoard& board, const CellSet& ships) {
    std::vector<Run> runs;
    for (CellSet left = ships; !left.Empty();) {
        runs.push_back(RunFrom(board, ships, left.First()));
        left = left - runs.back().cells;
    }
    return runs;
}

// Records what a deduction decided: a contradiction when it contradicts itself or what
// was known.
Step Decide(Knowledge& known, const CellSet& ships, const CellSet& water) {
    if (ships.Intersects(water) || ships.Intersects(known.water) || water.Intersects(known.ship)) {
        return Step::Contradiction;
    }
    if ((ships - known.ship).Empty() && (water - known.water).Empty()) return Step::Nothing;
    known.ship |= ships;
    known.water |= water;
    return Step::Progress;
}

Step DecideCell(Knowledge& known, int64_t index, CellValue value) {
    const CellSet cell = CellSet::Of(index);
    return value == CellValue::Ship ? Decide(known, cell, {}) : Decide(known, {}, cell);
}

// Lines, one after the other, each seeing what the ones before it decided.
Step ApplyLines(const PuzzleBoard& board, Knowledge& known) {
    Step result = Step::Nothing;
    for (int64_t line = 0; line < board.LineCount(); ++line) {
        const CellSet& cells = board.LineCells(line);
        const int64_t ships = (cells & known.ship).Count();
        const CellSet unknown = cells - known.ship - known.water;
        const int64_t clue = board.Clue(line);
        if (ships > clue || ships + unknown.Count() < clue) return Step::Contradiction;
        if (unknown.Empty()) continue;
        if (ships == clue) {
            known.water |= unknown;
            result = Step::Progress;
        } else if (ships + unknown.Count() == clue) {
            known.ship |= unknown;
            result = Step::Progress;
        }
    }
    return result;
}

Step ApplyNoTouching(const PuzzleBoard& board, Knowledge& known) {
    CellSet water = board.Diagonal(known.ship);
    for (const Run& run : RunsOf(board, known.ship)) {
        const int64_t length = run.cells.Count();
        if (!run.straight || length > board.LongestShip()) return Step::Contradiction;
        if (length == board.LongestShip()) water |= run.ends;
    }
    return Decide(known, {}, water);
}

// What the fleet deduction works from: the ships still missing by size and where each
// size could lie.
struct FleetState {
    std::vector<int64_t> missing;                                    // index = size
    std::vector<std::vector<const CandidatePlacement*>> candidates;  // index = size
    CellSet finished;                                                // the cells of closed runs
    std::vector<Run> openRuns;
};

// Closed runs are finished ships; they leave the rest of the fleet missing.
bool CountFinishedShips(const PuzzleBoard& board, const Knowledge& known, FleetState& fleet) {
    fleet.missing.assign(static_cast<std::size_t>(board.Side() + 1), 0);
    for (int64_t size = 1; size <= board.Side(); ++size) {
        fleet.missing[static_cast<std::size_t>(size)] = board.ShipsOfSize(size);
    }
    for (const Run& run : RunsOf(board, known.ship)) {
        if (!run.straight) return false;
        if (!IsClosed(run, known)) {
            fleet.openRuns.push_back(run);
            continue;
        }
        const int64_t length = run.cells.Count();
        if (length > board.Side() || fleet.missing[static_cast<std::size_t>(length)] == 0) return false;
        --fleet.missing[static_cast<std::size_t>(length)];
        fleet.finished |= run.cells;
    }
    return true;
}

// A candidate agrees with everything known: it covers no water, no known ship touches it
// from outside, it is no finished ship, and no line would get more ship cells than its clue.
class CandidateTest {
public:
    CandidateTest(const PuzzleBoard& board, const Knowledge& known, const CellSet& finished)
        : mKnown(known), mFinished(finished), mUnknown(UnknownCells(board, known)) {
        for (int64_t line = 0; line < board.LineCount(); ++line) {
            const int64_t ships = (board.LineCells(line) & known.ship).Count();
            const int64_t room = std::max(board.Clue(line), ships) - ships;  // a clue already passed leaves none
            mRoom.push_back(room);
            if (room <= 0) mFull |= board.LineCells(line);
        }
    }

    bool Admits(const CandidatePlacement& placement) const {
        if (placement.cells.Intersects(mKnown.water) || placement.around.Intersects(mKnown.ship)) return false;
        if (placement.cells.Intersects(mFinished)) return false;
        const CellSet added = placement.cells & mUnknown;
        return !added.Intersects(mFull) && added.Count() <= mRoom[static_cast<std::size_t>(placement.axisLine)];
    }

private:
    const Knowledge& mKnown;
    const CellSet& mFinished;
    CellSet mUnknown;
    CellSet mFull;               // cells of lines that have all their ship cells
    std::vector<int64_t> mRoom;  // per line: ship cells still to find
};

bool FindCandidates(const PuzzleBoard& board, const Knowledge& known, FleetState& fleet) {
    const CandidateTest test(board, known, fleet.finished);
    fleet.candidates.assign(fleet.missing.size(), {});
    for (int64_t size = 1; size <= board.Side(); ++size) {
        const int64_t missing = fleet.missing[static_cast<std::size_t>(size)];
        if (missing == 0) continue;
        std::vector<const CandidatePlacement*>& candidates = fleet.candidates[static_cast<std::size_t>(size)];
        for (const CandidatePlacement& placement : board.PlacementsOfSize(size)) {
            if (test.Admits(placement)) candidates.push_back(&placement);
        }
        if (static_cast<int64_t>(candidates.size()) < missing) return false;
    }
    return true;
}

// Every candidate through the run agrees on its own cells being ship and its
// surroundings water; a cell on which they all agree is decided.
bool AgreeThroughRun(const FleetState& fleet, const Run& run, CellSet& ships, CellSet& water) {
    const int64_t cell = run.cells.First();
    bool any = false;
    CellSet agreedShips;
    CellSet agreedWater;
    for (const auto& candidates : fleet.candidates) {
        for (const CandidatePlacement* candidate : candidates) {
            if (!candidate->cells.Has(cell)) continue;
            agreedShips = any ? agreedShips & candidate->cells : candidate->cells;
            agreedWater = any ? agreedWater & candidate->around : candidate->around;
            any = true;
        }
    }
    ships |= agreedShips;
    water |= agreedWater;
    return any;
}

// As many candidates as missing ships of a size: every candidate is one of them, so no
// two of them may overlap or touch.
bool PlaceForcedShips(const std::vector<const CandidatePlacement*>& candidates, CellSet& ships, CellSet& water) {
    CellSet placed;
    for (const CandidatePlacement* candidate : candidates) {
        if (candidate->cells.Intersects(placed) || candidate->around.Intersects(placed)) return false;
        placed |= candidate->cells;
        ships |= candidate->cells;
        water |= candidate->around;
    }
    return true;
}

Step ApplyFleet(const PuzzleBoard& board, Knowledge& known) {
    FleetState fleet;
    if (!board.FleetCanFit() || !CountFinishedShips(board, known, fleet)) return Step::Contradiction;
    if (!FindCandidates(board, known, fleet)) return Step::Contradiction;

    CellSet coverage;
    for (const auto& candidates : fleet.candidates) {
        for (const CandidatePlacement* candidate : candidates) coverage |= candidate->cells;
    }
    if (!(known.ship - fleet.finished - coverage).Empty()) return Step::Contradiction;
    CellSet ships;
    CellSet water = UnknownCells(board, known) - coverage;
    for (const Run& run : fleet.openRuns) {
        if (!AgreeThroughRun(fleet, run, ships, water)) return Step::Contradiction;
    }
    for (std::size_t size = 1; size < fleet.candidates.size(); ++size) {
        const auto& candidates = fleet.candidates[size];
        const bool forced = fleet.missing[size] > 0 && static_cast<int64_t>(candidates.size()) == fleet.missing[size];
        if (forced && !PlaceForcedShips(candidates, ships, water)) return Step::Contradiction;
    }
    return Decide(known, ships, water);
}

Step Apply(Deduction deduction, const PuzzleBoard& board, Knowledge& known) {
    switch (deduction) {
    case Deduction::Lines: return ApplyLines(board, known);
    case Deduction::NoTouching: return ApplyNoTouching(board, known);
    case Deduction::Fleet: return ApplyFleet(board, known);
    case Deduction::Trial: break;
    }
    return Step::Nothing;
}

constexpr Deduction DirectDeductions[] = {Deduction::Lines, Deduction::NoTouching, Deduction::Fleet};

// The deductions other than the trial, cheapest first, until none decides anything more.
Consistency Propagate(const PuzzleBoard& board, Knowledge& known, DeductionSet allowed, DeductionSet* used) {
    for (bool progressed = true; progressed;) {
        progressed = false;
        for (const Deduction deduction : DirectDeductions) {
            if (!allowed.Has(deduction)) continue;
            const Step step = Apply(deduction, board, known);
            if (step == Step::Contradiction) return Consistency::Contradiction;
            if (step == Step::Progress) {
                if (used != nullptr) used->Add(deduction);
                progressed = true;
                break;
            }
        }
    }
    return Consistency::Consistent;
}

// The trials of one round, all made on the same knowledge. An assumption that meets no
// contradiction ends in a state in which every cell it decided holds; assuming any of
// those values alone leads to less, and so to no contradiction either, and is not tried.
class TrialRound {
public:
    TrialRound(const PuzzleBoard& board, DeductionSet allowed)
        : mBoard(board), mDirect(allowed.Without(Deduction::Trial)) {}

    // The value the cell must have, when one of its two leads to a contradiction.
    std::optional<CellValue> Try(const Knowledge& known, int64_t index) {
        for (const CellValue assumed : {CellValue::Ship, CellValue::Water}) {
            const bool ship = assumed == CellValue::Ship;
            if ((ship ? mConsistentShips : mConsistentWater).Has(index)) continue;
            Knowledge assumption = known;
            DecideCell(assumption, index, assumed);
            if (Propagate(mBoard, assumption, mDirect, nullptr) == Consistency::Contradiction) {
                return ship ? CellValue::Water : CellValue::Ship;
            }
            mConsistentShips |= assumption.ship;
            mConsistentWater |= assumption.water;
        }
        return std::nullopt;
    }

    // After a decision the knowledge is new, and every assumption is worth trying again.
    void Forget() { mConsistentShips = mConsistentWater = CellSet(); }

private:
    const PuzzleBoard& mBoard;
    DeductionSet mDirect;
    CellSet mConsistentShips;  // ship assumptions known to meet no contradiction
    CellSet mConsistentWater;
};

}  // namespace

Consistency LearnGivens(const PuzzleBoard& board, const std::vector<GivenCell>& givens, Knowledge& known) {
    for (const GivenCell& given : givens) {
        if (DecideCell(known, board.IndexOf(given.cell), given.value) == Step::Contradiction) {
            return Consistency::Contradiction;
        }
    }
    return Consistency::Consistent;
}

// The trials go round the board from where the last one decided, so that every cell is
// tried again after each decision without starting over from the first.
Consistency Reason(const PuzzleBoard& board, Knowledge& known, DeductionSet allowed, DeductionSet* used) {
    if (Propagate(board, known, allowed, used) == Consistency::Contradiction) return Consistency::Contradiction;
    if (!allowed.Has(Deduction::Trial)) return Consistency::Consistent;
    const int64_t cells = board.Side() * board.Side();
    TrialRound round(board, allowed);
    for (int64_t index = 0, triedSinceDecision = 0; triedSinceDecision < cells; index = (index + 1) % cells) {
        ++triedSinceDecision;
        const CellSet unknown = UnknownCells(board, known);
        if (unknown.Empty()) break;
        if (!unknown.Has(index)) continue;
        const std::optional<CellValue> value = round.Try(known, index);
        if (!value) continue;
        if (DecideCell(known, index, *value) == Step::Contradiction ||
            Propagate(board, known, allowed, used) == Consistency::Contradiction) {
            return Consistency::Contradiction;
        }
        if (used != nullptr) used->Add(Deduction::Trial);
        round.Forget();
        triedSinceDecision = 0;
    }
    return Consistency::Consistent;
}

CellSet UnknownCells(const PuzzleBoard& board, const Knowledge& known) {
    return board.AllCells() - known.ship - known.water;
}

bool AnswersPuzzle(const PuzzleBoard& board, const CellSet& ships) {
    for (int64_t line = 0; line < board.LineCount(); ++line) {
        if ((board.LineCells(line) & ships).Count() != board.Clue(line)) return false;
    }
    if (!board.FleetCanFit() || board.Diagonal(ships).Intersects(ships)) return false;
    std::vector<int64_t> found(static_cast<std::size_t>(board.Side() + 1), 0);
    for (const Run& run : RunsOf(board, ships)) {
        if (!run.straight) return false;
        ++found[static_cast<std::size_t>(run.cells.Count())];
    }
    for (int64_t size = 1; size <= board.Side(); ++size) {
        if (found[static_cast<std::size_t>(size)] != board.ShipsOfSize(size)) return false;
    }
    return true;
}

}  // namespace broadsider
