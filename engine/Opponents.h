#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace broadsider {

// The computer opponents of a duel.
enum class Opponent { Standard, Strong };

struct OpponentName {
    Opponent opponent;
    const char* word;     // on the command line, in the settings and the records
    const char* caption;  // in the menu
};

const std::vector<OpponentName>& OpponentNames();

const char* WordFor(Opponent opponent);
std::optional<Opponent> OpponentFromWord(std::string_view word);

}  // namespace broadsider
