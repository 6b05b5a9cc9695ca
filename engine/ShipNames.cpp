/*
 * Names a ship by its cell count, with one fallback name for every size but one to five.
 */
#include "ShipNames.h"

namespace broadsider {

std::string ShipNameForSize(int64_t size) {
    switch (size) {
    case 1: return "Destroyer";
    case 2: return "Submarine";
    case 3: return "Cruiser";
    case 4: return "Broadsider";
    case 5: return "Carrier";
    default: return "Ship";
    }
}

}  // namespace broadsider
