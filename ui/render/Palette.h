#pragma once

#include "DrawingContext.h"

// The colours of the boards. All opaque except the exhaust puff.
namespace broadsider::palette {

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color LightBlue{173, 216, 230};  // open water
inline constexpr Color RoyalBlue{65, 105, 225};   // water that was fired at
inline constexpr Color Crimson{220, 20, 60};      // small board: a hit on the human's fleet
inline constexpr Color Navy{0, 0, 128};           // the player's water mark
inline constexpr Color LightGrey{200, 200, 200};
inline constexpr Color OrangeRed{255, 69, 0};
inline constexpr Color DarkOrange{255, 140, 0};
inline constexpr Color Yellow{255, 255, 0};

inline constexpr Color DimGrey{105, 105, 105};   // a placed or revealed hull, and the stern house
inline constexpr Color PreviewGreen{0, 150, 0};  // the hull of the placement preview
inline constexpr Color DarkGrey{70, 70, 70};     // deck band
inline constexpr Color TurretGrey{90, 90, 90};
inline constexpr Color SaddleBrown{139, 69, 19};  // masts and posts
inline constexpr Color ExhaustGrey{128, 128, 128, 150};

}  // namespace broadsider::palette
