#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace broadsider {

// A JSON object whose values are all strings or whole numbers, as the game's records
// are. Anything else (nesting, fractions, true, null, a duplicate key, a number past 64
// bits, text after the object) is not such an object.
using FlatJsonValue = std::variant<std::string, int64_t>;
using FlatJsonObject = std::map<std::string, FlatJsonValue, std::less<>>;

std::optional<FlatJsonObject> ParseFlatJsonObject(std::string_view text);

// The text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace broadsider
