#include "GalleryScenes.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "engine/OutcomeMessages.h"

namespace broadsider {

namespace {

// Places the human's next ship, every second one turned, at the first anchor the rules
// allow counting row-major from ship i's own start cell: the fleet's ships start from
// evenly spaced cells, so that they spread over the board. Answers the anchor.
std::optional<Cell> PlaceNextShipSpread(BroadsiderGame& game) {
    const int64_t ship = game.CurrentShipIndex();
    const Orientation orientation = ship % 2 == 0 ? Orientation::Horizontal : Orientation::Vertical;
    if (game.NextShipOrientation() != orientation) game.ToggleShipOrientation();
    const int64_t cells = game.Rows() * game.Cols();
    const int64_t start = ship * cells / std::max<int64_t>(1, static_cast<int64_t>(game.GetPlayerShipSizes().size()));
    for (int64_t k = 0; k < cells; ++k) {
        const Cell anchor{(start + k) % cells / game.Cols(), (start + k) % cells % game.Cols()};
        const PlacementOutcome outcome = game.PlaceNextShip(anchor.row, anchor.col).outcome;
        if (outcome == PlacementOutcome::ShipPlaced || outcome == PlacementOutcome::AllShipsPlaced) return anchor;
    }
    std::cerr << "board-gallery: no room for ship " << ship << " of the " << game.Rows() << "x" << game.Cols()
              << " duel\n";
    return std::nullopt;
}

// Every ship but the last placed; the pointer rests where the last one would go.
GalleryScene Placing(int64_t size, RandomSource& random) {
    GalleryScene scene{"placement", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    BroadsiderGame& game = *scene.game;
    const auto ships = static_cast<int64_t>(game.GetPlayerShipSizes().size());
    while (game.CurrentShipIndex() + 1 < ships && PlaceNextShipSpread(game)) {
    }
    BroadsiderGame trial = game;
    if (const std::optional<Cell> last = PlaceNextShipSpread(trial)) {
        if (game.NextShipOrientation() != trial.NextShipOrientation()) game.ToggleShipOrientation();
        scene.mouseRow = last->row;
        scene.mouseCol = last->col;
    }
    return scene;
}

// The human fires along every third diagonal; the computer answers each miss.
GalleryScene DuelInPlay(int64_t size, RandomSource& random) {
    GalleryScene scene{"duel", std::make_unique<BroadsiderGame>(size, size, GameMode::VersusComputer, random)};
    BroadsiderGame& game = *scene.game;
    while (game.Phase() == GameState::Placement && PlaceNextShipSpread(game)) {
    }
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
