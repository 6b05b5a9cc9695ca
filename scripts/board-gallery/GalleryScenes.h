#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/BroadsiderGame.h"

namespace broadsider {

// One moment of a game worth looking at, with the pointer where the player left it.
struct GalleryScene {
    std::string name;
    std::unique_ptr<BroadsiderGame> game;
    int64_t mouseRow = -1;
    int64_t mouseCol = -1;
};

// For a board of size x size: a duel being placed with the preview under the pointer,
// a duel in play with hits and misses on both boards, a puzzle in play and a puzzle
// after Show Solution. The games draw from random, which must outlive them.
std::vector<GalleryScene> MakeGalleryScenes(int64_t size, RandomSource& random);

}  // namespace broadsider
