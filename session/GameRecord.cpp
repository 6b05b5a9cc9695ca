/*
 * Gives each game result its record word in both directions through a shared table, compares whole
 * records field by field, and supplies a keeper that discards whatever it is handed.
 */
#include "GameRecord.h"

#include <vector>

#include "engine/WordTables.h"

namespace broadsider {

namespace {

struct GameResultName {
    GameResult result;
    const char* word;
};

const std::vector<GameResultName>& GameResultNames() {
    static const std::vector<GameResultName> names = {
        {GameResult::Won, "won"},
        {GameResult::Lost, "lost"},
        {GameResult::GaveUp, "gave-up"},
        {GameResult::Abandoned, "abandoned"},
    };
    return names;
}

class KeeperOfNothing : public RecordKeeper {
public:
    void Keep(const GameRecord& /*record*/) override {}
};

}  // namespace

const char* WordFor(GameResult result) {
    const GameResultName* name = EntryFor(GameResultNames(), &GameResultName::result, result);
    // A result missing from the table gives an empty string, never null.
    return name != nullptr ? name->word : "";
}

std::optional<GameResult> GameResultFromWord(std::string_view word) {
    const GameResultName* name = EntryWithWord(GameResultNames(), word);
    return name != nullptr ? std::optional<GameResult>(name->result) : std::nullopt;
}

// Every field takes part, the opponent included. Two records match only if both or neither carry
// an opponent, and any opponents they carry agree.
bool GameRecord::operator==(const GameRecord& other) const {
    return endUtcSeconds == other.endUtcSeconds && kind == other.kind && side == other.side &&
           opponent == other.opponent && result == other.result && shots == other.shots && misses == other.misses &&
           seconds == other.seconds;
}

// One shared instance is the default keeper for each GameSession built without one.
RecordKeeper& NoRecords() {
    static KeeperOfNothing keeper;
    return keeper;
}

}  // namespace broadsider
