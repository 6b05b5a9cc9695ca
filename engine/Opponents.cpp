#include "Opponents.h"

#include <algorithm>

#include "StandardTargeting.h"
#include "StrongTargeting.h"

namespace broadsider {

const std::vector<OpponentChoice>& OpponentTable() {
    static const std::vector<OpponentChoice> table = {
        {Opponent::Standard, "standard", "Standard"},
        {Opponent::Strong, "strong", "Strong"},
    };
    return table;
}

std::optional<Opponent> OpponentNamed(std::string_view word) {
    const std::vector<OpponentChoice>& table = OpponentTable();
    const auto entry = std::find_if(table.begin(), table.end(), [word](const OpponentChoice& c) { return c.word == word; });
    if (entry == table.end()) return std::nullopt;
    return entry->opponent;
}

const OpponentChoice& ChoiceOf(Opponent opponent) {
    const std::vector<OpponentChoice>& table = OpponentTable();
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [opponent](const OpponentChoice& c) { return c.opponent == opponent; });
    return entry != table.end() ? *entry : table.front();
}

std::unique_ptr<Targeting> MakeTargeting(Opponent opponent) {
    switch (ChoiceOf(opponent).opponent) {
    case Opponent::Strong:
        return std::make_unique<StrongTargeting>();
    case Opponent::Standard:
        break;
    }
    return std::make_unique<StandardTargeting>();
}

}  // namespace broadsider
