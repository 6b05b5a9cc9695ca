#pragma once

#include <cstdint>

#include "engine/GameCodes.h"

namespace broadsider {

// The rows of the two popups that choose the next game, and what each row means.

struct BoardSizeChoice {
    const char* caption;
    int64_t side;
};

inline constexpr BoardSizeChoice BoardSizeChoices[] = {
    {"Easy (6x6)", 6},
    {"Medium (8x8)", 8},
    {"Hard (10x10)", 10},
};
inline constexpr int DefaultBoardSizeChoice = 1;

struct GameModeChoice {
    const char* caption;
    int64_t mode;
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
