#include "FlatJson.h"

#include <limits>

namespace broadsider {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    std::optional<FlatJsonObject> Object() {
        FlatJsonObject object;
        if (!Take('{')) return std::nullopt;
        if (Take('}')) return AtEnd() ? std::optional(std::move(object)) : std::nullopt;
        do {
            std::optional<std::string> key = String();
            if (!key || !Take(':')) return std::nullopt;
            std::optional<FlatJsonValue> value = Value();
            if (!value || !object.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
        } while (Take(','));
        if (!Take('}') || !AtEnd()) return std::nullopt;
        return object;
    }

private:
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
        if (mAt < mText.size() && mText[mAt] == '"') {
            std::optional<std::string> text = String();
            return text ? std::optional<FlatJsonValue>(std::move(*text)) : std::nullopt;
        }
        std::optional<int64_t> number = Integer();
        return number ? std::optional<FlatJsonValue>(*number) : std::nullopt;
    }

    std::optional<int64_t> Integer() {
        const bool negative = mAt < mText.size() && mText[mAt] == '-';
        if (negative) ++mAt;
        const std::size_t first = mAt;
        uint64_t magnitude = 0;
        for (; mAt < mText.size() && mText[mAt] >= '0' && mText[mAt] <= '9'; ++mAt) {
            const auto digit = static_cast<uint64_t>(mText[mAt] - '0');
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        if (mAt == first) return std::nullopt;
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return std::nullopt;
        if (!negative) return static_cast<int64_t>(magnitude);
        return magnitude == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    }

    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string text;
        while (mAt < mText.size()) {
            const char c = mText[mAt++];
            if (c == '"') return text;
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                text += c;
            } else if (!Escape(text)) {
                return std::nullopt;
            }
        }
        return std::nullopt;   // cut short
    }

    bool Escape(std::string& text) {
        if (mAt >= mText.size()) return false;
        const char c = mText[mAt++];
        switch (c) {
        case '"': case '\\': case '/': text += c; return true;
        case 'b': text += '\b'; return true;
        case 'f': text += '\f'; return true;
        case 'n': text += '\n'; return true;
        case 'r': text += '\r'; return true;
        case 't': text += '\t'; return true;
        case 'u': return CodePoint(text);
        default: return false;
        }
    }

    // \uXXXX outside the surrogates; the records never need more.
    bool CodePoint(std::string& text) {
        if (mAt + 4 > mText.size()) return false;
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = mText[mAt++];
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                            : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (digit < 0) return false;
            code = code * 16 + static_cast<uint32_t>(digit);
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        AppendUtf8(text, code);
        return true;
    }

    static void AppendUtf8(std::string& text, uint32_t code) {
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

    std::string_view mText;
    std::size_t mAt = 0;
};

}  // namespace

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
