#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace broadsider {

// One value of a flat JSON object: a text or a whole number.
class FlatJsonValue {
public:
    static FlatJsonValue Number(int64_t number);
    // A text as it stands between the quotes; none when it holds an escape JSON has not.
    static std::optional<FlatJsonValue> Text(std::string_view raw);

    const int64_t* AsNumber() const { return mIsNumber ? &mNumber : nullptr; }
    // The text with its escapes resolved; none for a number.
    std::optional<std::string_view> AsText() const;

private:
    bool mIsNumber = false;
    int64_t mNumber = 0;
    std::string_view mRaw;
    std::string mResolved;  // only for a text with escapes
};

// A JSON object whose values are all texts or whole numbers, as the game's records are.
// Anything else (nesting, fractions, true, null, a duplicate key, a number past 64 bits,
// text after the object, more fields than a record could have) is not such an object.
// Its texts point into the line it was read from, which must outlive it.
class FlatJsonObject {
public:
    static constexpr std::size_t MaxFields = 32;

    const FlatJsonValue* Find(std::string_view key) const;
    std::size_t Size() const { return mFields.size(); }
    bool Add(std::string_view key, FlatJsonValue value);  // false for a key already there, or too many

private:
    struct Field {
        std::string_view key;
        FlatJsonValue value;
    };
    std::vector<Field> mFields;
};

std::optional<FlatJsonObject> ParseFlatJsonObject(std::string_view text);

// The text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace broadsider
