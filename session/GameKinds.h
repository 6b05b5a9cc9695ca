#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace broadsider {

// The kinds of game a player can choose: a puzzle with a randomly hidden fleet, a logic
// puzzle that reasoning alone solves, and a duel against the computer.
enum class GameKind { Puzzle, LogicPuzzle, Duel };

struct GameKindName {
    GameKind kind;
    const char* word;  // on the command line and in the records: "puzzle", "logic", "duel"
};

const std::vector<GameKindName>& GameKindNames();

const char* WordFor(GameKind kind);
std::optional<GameKind> GameKindFromWord(std::string_view word);

}  // namespace broadsider
