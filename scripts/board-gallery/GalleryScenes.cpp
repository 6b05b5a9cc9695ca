#include "GalleryScenes.h"

#include <iostream>

#include "engine/OutcomeMessages.h"

namespace broadsider {

namespace {

struct Placement {
    int64_t row, col;
    Orientation orientation;
};

// Where the human's fleet goes on each board, and where the pointer rests for the
// preview of the last ship.
struct FleetLayout {
    std::vector<Placement> ships;
    Placement pointer;
};

FleetLayout LayoutFor(int64_t size) {
    constexpr Orientation H = Orientation::Horizontal;
    constexpr Orientation V = Orientation::Vertical;
    if (size <= 6) return {{{1, 1, H}, {3, 4, V}}, {2, 4, V}};
    if (size <= 8) return {{{0, 0, H}, {2, 2, V}, {6, 4, H}, {1, 6, V}}, {4, 4, H}};
    return {{{0, 0, H}, {0, 5, V}, {3, 2, H}, {5, 8, V}, {8, 1, H}}, {7, 1, H}};
}

void PlaceShip(BroadsiderGame& game, const Placement& ship) {
    if (game.NextShipOrientation() != ship.orientation) game.ToggleShipOrientation();
    const PlacementResult placement = game.PlaceNextShip(ship.row, ship.col);
    if (placement.outcome != PlacementOutcome::ShipPlaced && placement.outcome != PlacementOutcome::AllShipsPlaced)
        std::cerr << "board-gallery: ship at " << ship.row << "," << ship.col << ": " << MessageFor(placement) << "\n";
}

GalleryScene Placing(int64_t size, RandomSource& random) {
    GalleryScene scene{"placement", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    const FleetLayout layout = LayoutFor(size);
    for (std::size_t i = 0; i + 1 < layout.ships.size(); ++i) PlaceShip(*scene.game, layout.ships[i]);
    if (scene.game->NextShipOrientation() != layout.pointer.orientation) scene.game->ToggleShipOrientation();
    scene.mouseRow = layout.pointer.row;
    scene.mouseCol = layout.pointer.col;
    return scene;
}

// The human fires along every third diagonal; the computer answers each miss.
GalleryScene DuelInPlay(int64_t size, RandomSource& random) {
    GalleryScene scene{"duel", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    BroadsiderGame& game = *scene.game;
    for (const Placement& ship : LayoutFor(size).ships) PlaceShip(game, ship);
    for (int64_t row = 0; row < size && game.Phase() == GameState::Playing; ++row) {
        for (int64_t col = (row * 2) % 3; col < size && game.Phase() == GameState::Playing; col += 3) {
            game.FireHumanShot(row, col);
            while (game.WhoseTurn() == Turn::Computer && game.Phase() == GameState::Playing) game.FireComputerShot();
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
