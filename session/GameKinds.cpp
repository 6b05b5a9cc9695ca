/*
 * Maps each game kind to its word on the command line and in the records, in both directions,
 * through one shared table searched by EntryFor and EntryWithWord.
 */
#include "GameKinds.h"

#include "engine/WordTables.h"

namespace broadsider {

const std::vector<GameKindName>& GameKindNames() {
    static const std::vector<GameKindName> names = {
        {GameKind::Puzzle, "puzzle"},
        {GameKind::LogicPuzzle, "logic"},
        {GameKind::Duel, "duel"},
    };
    return names;
}

const char* WordFor(GameKind kind) {
    const GameKindName* name = EntryFor(GameKindNames(), &GameKindName::kind, kind);
    // A kind missing from the table gives an empty word, never null.
    return name != nullptr ? name->word : "";
}

std::optional<GameKind> GameKindFromWord(std::string_view word) {
    const GameKindName* name = EntryWithWord(GameKindNames(), word);
    return name != nullptr ? std::optional<GameKind>(name->kind) : std::nullopt;
}

}  // namespace broadsider
