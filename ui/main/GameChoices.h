#pragma once

#include <QString>

#include <iterator>

#include "app/ProgramIdentity.h"
#include "session/GameKinds.h"

namespace broadsider {

// The rows of the two popups that choose the next game, and what each row means. The
// difficulty popup has a row for every board of the game's fleet table (FleetTable).

inline constexpr int DefaultBoardSizeChoice = 1;

struct GameModeChoice {
    const char* caption;
    GameKind kind;
    const char* titleAfterName;  // the window's title is the application's name and this
    int gameCanvasWidth;
    bool showsComputerBoard;
};

inline constexpr GameModeChoice GameModeChoices[] = {
    {"Puzzle Mode", GameKind::Puzzle, "Solitaire", 550, false},
    {"Logic Puzzle", GameKind::LogicPuzzle, "Solitaire", 550, false},
    {"vs Computer", GameKind::Duel, "vs Computer", 500, true},
};
inline constexpr int DefaultGameModeChoice = 2;

// The row of the game mode popup that offers a kind of game, or -1.
constexpr int GameModeRow(GameKind kind) {
    for (int row = 0; row < static_cast<int>(std::size(GameModeChoices)); ++row)
        if (GameModeChoices[row].kind == kind) return row;
    return -1;
}

// "Vantor Broadsider Solitaire" and the like.
inline QString WindowTitle(const GameModeChoice& choice) {
    return QString::fromUtf8(ProgramIdentity::ApplicationName) + ' ' + QString::fromUtf8(choice.titleAfterName);
}

}  // namespace broadsider
