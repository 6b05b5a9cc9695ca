#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace broadsider {

// A moment as the records write it, "2026-12-17T14:03:51Z", and back. Written moments
// keep within the years 1 to 9999; a text that is not such a moment, or names no real
// one (February 30), is none.
std::string UtcText(int64_t utcSeconds);
std::optional<int64_t> UtcSecondsFrom(std::string_view text);

}  // namespace broadsider
