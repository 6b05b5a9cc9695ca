#include "RecordLine.h"

#include <limits>

#include "FlatJson.h"
#include "UtcTime.h"

namespace broadsider {

namespace {

constexpr int64_t RecordVersion = 1;

std::string Field(const char* key, const std::string& value) { return JsonString(key) + ":" + value; }
std::string Field(const char* key, int64_t value) { return JsonString(key) + ":" + std::to_string(value); }

// What a line says of each field of a record, before it is checked. A field that is
// missing or of the wrong type is none.
struct RecordFields {
    std::optional<int64_t> version;
    std::optional<std::string_view> end;
    std::optional<std::string_view> mode;
    std::optional<int64_t> size;
    bool hasOpponent = false;
    std::optional<std::string_view> opponent;
    std::optional<std::string_view> result;
    std::optional<int64_t> shots;
    std::optional<int64_t> misses;
    std::optional<int64_t> seconds;
};

// Reads a line laid out exactly as RecordLine writes it, straight through: almost every
// line of the file, read without taking it apart as JSON first. Anything else (another
// order, blanks, escapes) is left to the JSON reading.
class WrittenLayout {
public:
    explicit WrittenLayout(std::string_view line) : mLine(line) {}

    std::optional<RecordFields> Fields() {
        RecordFields fields;
        if (!Take(R"({"v":)") || !(fields.version = Whole()) || !Take(R"(,"end":")") || !(fields.end = Text()) ||
            !Take(R"(,"mode":")") || !(fields.mode = Text()) || !Take(R"(,"size":)") || !(fields.size = Whole()))
            return std::nullopt;
        if (Take(R"(,"opponent":")")) {
            fields.hasOpponent = true;
            if (!(fields.opponent = Text())) return std::nullopt;
        }
        if (!Take(R"(,"result":")") || !(fields.result = Text()) || !Take(R"(,"shots":)") ||
            !(fields.shots = Whole()) || !Take(R"(,"misses":)") || !(fields.misses = Whole()) ||
            !Take(R"(,"seconds":)") || !(fields.seconds = Whole()) || !Take("}") || mAt != mLine.size())
            return std::nullopt;
        return fields;
    }

private:
    bool Take(std::string_view expected) {
        if (mLine.compare(mAt, expected.size(), expected) != 0) return false;
        mAt += expected.size();
        return true;
    }

    // A text up to its closing quote, which is taken too; none where JSON would need escapes.
    std::optional<std::string_view> Text() {
        const std::size_t first = mAt;
        for (; mAt < mLine.size(); ++mAt) {
            const char c = mLine[mAt];
            if (c == '"') return mLine.substr(first, mAt++ - first);
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<int64_t> Whole() {
        const std::size_t first = mAt;
        int64_t value = 0;
        for (; mAt < mLine.size() && mLine[mAt] >= '0' && mLine[mAt] <= '9'; ++mAt) {
            const int digit = mLine[mAt] - '0';
            if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
        }
        return mAt > first ? std::optional<int64_t>(value) : std::nullopt;
    }

    std::string_view mLine;
    std::size_t mAt = 0;
};

std::optional<int64_t> Number(const FlatJsonObject& object, std::string_view key) {
    const FlatJsonValue* value = object.Find(key);
    const int64_t* number = value != nullptr ? value->AsNumber() : nullptr;
    return number != nullptr ? std::optional<int64_t>(*number) : std::nullopt;
}

std::optional<std::string_view> Text(const FlatJsonObject& object, std::string_view key) {
    const FlatJsonValue* value = object.Find(key);
    return value != nullptr ? value->AsText() : std::nullopt;
}

RecordFields FieldsOf(const FlatJsonObject& object) {
    RecordFields fields;
    fields.version = Number(object, "v");
    fields.end = Text(object, "end");
    fields.mode = Text(object, "mode");
    fields.size = Number(object, "size");
    fields.hasOpponent = object.Find("opponent") != nullptr;
    fields.opponent = Text(object, "opponent");
    fields.result = Text(object, "result");
    fields.shots = Number(object, "shots");
    fields.misses = Number(object, "misses");
    fields.seconds = Number(object, "seconds");
    return fields;
}

template <typename Choice>
std::optional<Choice> Word(const std::optional<std::string_view>& text,
                           std::optional<Choice> (*fromWord)(std::string_view)) {
    return text ? fromWord(*text) : std::nullopt;
}

bool IsCount(const std::optional<int64_t>& value) { return value && *value >= 0; }

// The record the fields make, when they make one of version 1: every field there and
// sound, no more misses than shots, and an opponent named on a duel's line and only there.
std::optional<GameRecord> RecordOf(const RecordFields& fields) {
    if (fields.version != RecordVersion) return std::nullopt;
    const std::optional<int64_t> end = fields.end ? UtcSecondsFrom(*fields.end) : std::nullopt;
    const std::optional<GameKind> kind = Word<GameKind>(fields.mode, GameKindFromWord);
    const std::optional<GameResult> result = Word<GameResult>(fields.result, GameResultFromWord);
    if (!end || !kind || !result || !IsCount(fields.size) || !IsCount(fields.shots) || !IsCount(fields.misses) ||
        !IsCount(fields.seconds) || *fields.misses > *fields.shots)
        return std::nullopt;

    const std::optional<Opponent> opponent = Word<Opponent>(fields.opponent, OpponentFromWord);
    const bool duel = *kind == GameKind::Duel;
    if (duel != opponent.has_value() || (!duel && fields.hasOpponent)) return std::nullopt;

    return GameRecord{*end, *kind, *fields.size, opponent, *result, *fields.shots, *fields.misses, *fields.seconds};
}

}  // namespace

std::string RecordLine(const GameRecord& record) {
    std::string line = "{" + Field("v", RecordVersion) + "," + Field("end", JsonString(UtcText(record.endUtcSeconds))) +
                       "," + Field("mode", JsonString(WordFor(record.kind))) + "," + Field("size", record.side);
    if (record.opponent) line += "," + Field("opponent", JsonString(WordFor(*record.opponent)));
    return line + "," + Field("result", JsonString(WordFor(record.result))) + "," + Field("shots", record.shots) + "," +
           Field("misses", record.misses) + "," + Field("seconds", record.seconds) + "}";
}

// The layout the game writes is read straight through; a line laid out any other way
// (edited by hand, say) is read as JSON, and the same checks decide.
std::optional<GameRecord> RecordFromLine(std::string_view line) {
    if (const std::optional<RecordFields> written = WrittenLayout(line).Fields()) return RecordOf(*written);
    const std::optional<FlatJsonObject> object = ParseFlatJsonObject(line);
    return object ? RecordOf(FieldsOf(*object)) : std::nullopt;
}

}  // namespace broadsider
