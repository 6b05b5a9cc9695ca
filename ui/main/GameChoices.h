#pragma once

#include "engine/GameCodes.h"

namespace broadsider {

// The rows of the two popups that choose the next game, and what each row means. The
// difficulty popup has a row for every board of the game's fleet table (FleetTable).

inline constexpr int DefaultBoardSizeChoice = 1;

struct GameModeChoice {
    const char* caption;
    GameMode mode;
    const char* windowTitle;
    int gameCanvasWidth;
    bool showsComputerBoard;
};

inline constexpr GameModeChoice GameModeChoices[] = {
    {"Puzzle Mode", GameMode::Puzzle, "Vantor Broadsider Solitaire", 550, false},
    {"vs Computer", GameMode::VersusComputer, "Vantor Broadsider vs Computer", 500, true},
};
inline constexpr int DefaultGameModeChoice = 1;

}  // namespace broadsider
