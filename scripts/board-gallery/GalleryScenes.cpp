#include "GalleryScenes.h"

#include <iostream>

namespace broadsider {

namespace {

struct Placement {
    int64_t row, col, orientation;
};

// Where the human's fleet goes on each board, and where the pointer rests for the
// preview of the last ship.
struct FleetLayout {
    std::vector<Placement> ships;
    Placement pointer;
};

FleetLayout LayoutFor(int64_t size) {
    if (size <= 6) return {{{1, 1, 0}, {3, 4, 1}}, {2, 4, 1}};
    if (size <= 8) return {{{0, 0, 0}, {2, 2, 1}, {6, 4, 0}, {1, 6, 1}}, {4, 4, 0}};
    return {{{0, 0, 0}, {0, 5, 1}, {3, 2, 0}, {5, 8, 1}, {8, 1, 0}}, {7, 1, 0}};
}

void PlaceShip(BroadsiderGame& game, const Placement& ship) {
    if (game.ShipOrientation() != ship.orientation) game.ToggleShipOrientation();
    const std::string answer = game.PlacePlayerShip(ship.row, ship.col);
    if (answer.rfind("Cannot", 0) == 0 || answer.rfind("Invalid", 0) == 0)
        std::cerr << "board-gallery: ship at " << ship.row << "," << ship.col << ": " << answer << "\n";
}

GalleryScene Placing(int64_t size, RandomSource& random) {
    GalleryScene scene{"placement", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    const FleetLayout layout = LayoutFor(size);
    for (std::size_t i = 0; i + 1 < layout.ships.size(); ++i) PlaceShip(*scene.game, layout.ships[i]);
    if (scene.game->ShipOrientation() != layout.pointer.orientation) scene.game->ToggleShipOrientation();
    scene.mouseRow = layout.pointer.row;
    scene.mouseCol = layout.pointer.col;
    return scene;
}

// The human fires along every third diagonal; the computer answers each miss.
GalleryScene DuelInPlay(int64_t size, RandomSource& random) {
    GalleryScene scene{"duel", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    BroadsiderGame& game = *scene.game;
    for (const Placement& ship : LayoutFor(size).ships) PlaceShip(game, ship);
    for (int64_t row = 0; row < size && game.State() == GameState::Playing; ++row) {
        for (int64_t col = (row * 2) % 3; col < size && game.State() == GameState::Playing; col += 3) {
            game.HumanAttack(row, col);
            while (game.CurrentTurn() == Turn::Computer && game.State() == GameState::Playing) game.ComputerAttack();
        }
    }
    return scene;
}

// The player has uncovered every fourth cell, row by row.
GalleryScene Puzzle(int64_t size, RandomSource& random, const std::string& name) {
    GalleryScene scene{name, std::make_unique<BroadsiderGame>(size, size, GameMode::Puzzle, random)};
    for (int64_t index = 0; index < size * size; index += 4) scene.game->RevealCell(index / size, index % size);
    return scene;
}

}  // namespace

std::vector<GalleryScene> MakeGalleryScenes(int64_t size, RandomSource& random) {
    std::vector<GalleryScene> scenes;
    scenes.push_back(Placing(size, random));
    scenes.push_back(DuelInPlay(size, random));
    scenes.push_back(Puzzle(size, random, "puzzle"));
    scenes.push_back(Puzzle(size, random, "solution"));
    scenes.back().game->ShowSolution();
    return scenes;
}

}  // namespace broadsider
