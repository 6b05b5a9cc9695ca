/*
 * Keeps one table tying each opponent to its word and caption, and looks entries up in it in both
 * directions.
 */
#include "Opponents.h"

#include "WordTables.h"

namespace broadsider {

const std::vector<OpponentName>& OpponentNames() {
    // Built once on the first call, and shared by every lookup after that.
    static const std::vector<OpponentName> names = {
        {Opponent::Standard, "standard", "Standard"},
        {Opponent::Strong, "strong", "Strong"},
    };
    return names;
}

const char* WordFor(Opponent opponent) {
    const OpponentName* name = EntryFor(OpponentNames(), &OpponentName::opponent, opponent);
    // An opponent missing from the table gives an empty word.
    return name != nullptr ? name->word : "";
}

std::optional<Opponent> OpponentFromWord(std::string_view word) {
    const OpponentName* name = EntryWithWord(OpponentNames(), word);
    // A word found in no entry gives no opponent.
    return name != nullptr ? std::optional<Opponent>(name->opponent) : std::nullopt;
}

}  // namespace broadsider
