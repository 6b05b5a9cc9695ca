#pragma once

#include <iterator>

#include "session/GameKinds.h"

namespace broadsider {

// The rows of the two popups that choose the next game, and what each row means. The
// difficulty popup has a row for every board of the game's fleet table (FleetTable).

inline constexpr int DefaultBoardSizeChoice = 1;

struct GameModeChoice {
    const char* caption;
    GameKind kind;
    const char* windowTitle;
    int gameCanvasWidth;
    bool showsComputerBoard;
};

inline constexpr GameModeChoice GameModeChoices[] = {
    {"Puzzle Mode", GameKind::Puzzle, "Vantor Broadsider Solitaire", 550, false},
    {"vs Computer", GameKind::Duel, "Vantor Broadsider vs Computer", 500, true},
};
inline constexpr int DefaultGameModeChoice = 1;

// The row of the game mode popup that offers a kind of game, or -1.
constexpr int GameModeRow(GameKind kind) {
    for (int row = 0; row < static_cast<int>(std::size(GameModeChoices)); ++row)
        if (GameModeChoices[row].kind == kind) return row;
    return -1;
}

}  // namespace broadsider
