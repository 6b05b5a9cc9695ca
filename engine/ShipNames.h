#pragma once

#include <cstdint>
#include <string>

namespace broadsider {

// The name of a ship of the given number of cells: "Destroyer" for 1 up to "Carrier"
// for 5, "Ship" for any other size.
std::string ShipNameForSize(int64_t size);

}  // namespace broadsider
