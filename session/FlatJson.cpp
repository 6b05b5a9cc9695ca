/*
 * Reads a single line of JSON into a FlatJsonObject, and quotes text for writing JSON back out.
 * Reader keeps a cursor over the input view. Object reads keys with RawString and values with
 * Value, which hands strings to FlatJsonValue::Text and everything else to Integer. Any failure
 * gives no object at all rather than a partial one. Keys and escape-free texts stay as views into
 * the input. Only a text that holds a backslash gets its own resolved copy, and AsText picks
 * between the two by the same backslash test. Keys are stored with their escapes unresolved, so
 * Find matches them exactly as written.
 */
#include "FlatJson.h"

#include <limits>

namespace broadsider {

namespace {

// Encodes one code point as one to three UTF-8 bytes; callers pass at most 0xFFFF. For example,
// 0xE9 is below 0x800 and becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Gives the value of one hex digit in either case, or -1 for any other character.
int HexDigit(char h) {
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
}

// \uXXXX outside the surrogates; the records never need more.
bool ResolveCodePoint(std::string_view raw, std::size_t& at, std::string& text) {
    // Four characters must follow the u. On success, at is left just past them.
    if (at + 4 > raw.size()) return false;
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(raw[at++]);
        if (digit < 0) return false;
        code = code * 16 + static_cast<uint32_t>(digit);
    }
    // A lone surrogate half has no UTF-8 form, so the whole text is refused.
    if (code >= 0xD800 && code <= 0xDFFF) return false;
    AppendUtf8(text, code);
    return true;
}

// The text between the quotes with its escapes resolved; none for an escape JSON has not.
std::optional<std::string> Resolve(std::string_view raw) {
    std::string text;
    for (std::size_t at = 0; at < raw.size();) {
        const char c = raw[at++];
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character has nothing left to escape.
        if (at >= raw.size()) return std::nullopt;
        switch (const char escaped = raw[at++]) {
        case '"':
        case '\\':
        case '/': text += escaped; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u':
            if (!ResolveCodePoint(raw, at, text)) return std::nullopt;
            break;
        default: return std::nullopt;
        }
    }
    return text;
}

class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    // Accepts exactly one object followed by nothing but blanks. That object is either {} or
    // key:value pairs separated by commas.
    std::optional<FlatJsonObject> Object() {
        FlatJsonObject object;
        if (!Take('{')) return std::nullopt;
        if (Take('}')) return AtEnd() ? std::optional(std::move(object)) : std::nullopt;
        do {
            const std::optional<std::string_view> key = RawString();
            if (!key || !Take(':')) return std::nullopt;
            std::optional<FlatJsonValue> value = Value();
            // Add refuses a duplicate key or a field beyond MaxFields, and either refusal makes
            // the whole line unreadable.
            if (!value || !object.Add(*key, std::move(*value))) return std::nullopt;
        } while (Take(','));
        if (!Take('}') || !AtEnd()) return std::nullopt;
        return object;
    }

private:
    // Blanks are space, tab and carriage return only; a newline is not one, so an object spread
    // over several lines fails.
    void SkipBlanks() {
        while (mAt < mText.size() && (mText[mAt] == ' ' || mText[mAt] == '\t' || mText[mAt] == '\r')) ++mAt;
    }

    bool Take(char wanted) {
        SkipBlanks();
        if (mAt >= mText.size() || mText[mAt] != wanted) return false;
        ++mAt;
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return mAt == mText.size();
    }

    std::optional<FlatJsonValue> Value() {
        SkipBlanks();
        // A quote starts a text; anything else is read as an integer. Whatever Integer leaves
        // behind, such as a fraction's dot or a literal like true, then fails the next Take.
        if (mAt < mText.size() && mText[mAt] == '"') {
            const std::optional<std::string_view> raw = RawString();
            return raw ? FlatJsonValue::Text(*raw) : std::nullopt;
        }
        const std::optional<int64_t> number = Integer();
        return number ? std::optional(FlatJsonValue::Number(*number)) : std::nullopt;
    }

    std::optional<int64_t> Integer() {
        const bool negative = mAt < mText.size() && mText[mAt] == '-';
        if (negative) ++mAt;
        const std::size_t first = mAt;
        uint64_t magnitude = 0;
        for (; mAt < mText.size() && mText[mAt] >= '0' && mText[mAt] <= '9'; ++mAt) {
            const auto digit = static_cast<uint64_t>(mText[mAt] - '0');
            // Stops before magnitude*10+digit could pass 2^64-1. For example, magnitude
            // 1844674407370955161 followed by digit 6 is refused, while digit 5 still fits.
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        if (mAt == first) return std::nullopt;
        // A negative number may reach one step further. Magnitude 9223372036854775808 is accepted
        // only after a minus sign and maps straight to the int64 minimum, because negating it as
        // an int64_t would overflow.
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return std::nullopt;
        if (!negative) return static_cast<int64_t>(magnitude);
        return magnitude == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    }

    // The characters between a pair of quotes, escapes unresolved.
    std::optional<std::string_view> RawString() {
        if (!Take('"')) return std::nullopt;
        const std::size_t first = mAt;
        while (mAt < mText.size()) {
            const char c = mText[mAt++];
            // The returned view points into mText, and so into the caller's line.
            if (c == '"') return mText.substr(first, mAt - 1 - first);
            // Raw control characters may not appear inside a JSON string.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c == '\\') ++mAt;  // the escaped character cannot end the text
        }
        return std::nullopt;  // cut short
    }

    std::string_view mText;
    std::size_t mAt = 0;
};

}  // namespace

FlatJsonValue FlatJsonValue::Number(int64_t number) {
    FlatJsonValue value;
    value.mIsNumber = true;
    value.mNumber = number;
    return value;
}

// Keeps a view of the raw text. Only a text containing a backslash pays for a resolved copy, and
// resolving it is also what checks its escapes.
std::optional<FlatJsonValue> FlatJsonValue::Text(std::string_view raw) {
    FlatJsonValue value;
    value.mRaw = raw;
    if (raw.find('\\') != std::string_view::npos) {
        std::optional<std::string> resolved = Resolve(raw);
        if (!resolved) return std::nullopt;
        value.mResolved = std::move(*resolved);
    }
    return value;
}

std::optional<std::string_view> FlatJsonValue::AsText() const {
    if (mIsNumber) return std::nullopt;
    // Uses the same backslash test as Text. A text with escapes reads from its own copy, and one
    // without points into the line.
    return mRaw.find('\\') == std::string_view::npos ? mRaw : std::string_view(mResolved);
}

// A linear scan over at most MaxFields fields.
const FlatJsonValue* FlatJsonObject::Find(std::string_view key) const {
    for (const Field& field : mFields) {
        if (field.key == key) return &field.value;
    }
    return nullptr;
}

bool FlatJsonObject::Add(std::string_view key, FlatJsonValue value) {
    if (mFields.size() == MaxFields || Find(key) != nullptr) return false;
    if (mFields.empty()) mFields.reserve(12);  // a record's fields, with room to spare
    mFields.push_back({key, std::move(value)});
    return true;
}

// The Reader is a temporary, but the object's views point into text, not into the Reader.
std::optional<FlatJsonObject> ParseFlatJsonObject(std::string_view text) { return Reader(text).Object(); }

std::string JsonString(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            quoted += "\\u00";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace broadsider
