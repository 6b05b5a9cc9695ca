#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Targeting.h"

namespace broadsider {

// Who chooses the computer's shots in a duel.
enum class Opponent {
    Standard,   // the fixed cascade: finish a damaged ship, else a score map, else chance
    Strong,     // where the ships still unfound most likely lie, from everything its shots told
};

struct OpponentChoice {
    Opponent opponent;
    const char* word;      // on the command line and in the records: "standard", "strong"
    const char* caption;   // in the menu: "Standard", "Strong"
};

// The opponents a duel offers, the default first. Every list of opponents comes from here.
const std::vector<OpponentChoice>& OpponentTable();

// The opponent a word of the table names; none for any other word.
std::optional<Opponent> OpponentNamed(std::string_view word);

// The table's entry of an opponent; the default's for a value the table does not hold.
const OpponentChoice& ChoiceOf(Opponent opponent);

// The targeting of an opponent; the default's for a value the table does not hold.
std::unique_ptr<Targeting> MakeTargeting(Opponent opponent);

}  // namespace broadsider
