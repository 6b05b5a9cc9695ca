#include "RecordLine.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "FlatJson.h"

namespace broadsider {

namespace {

constexpr int64_t RecordVersion = 1;

// Calendar dates from year 1 to 9999 only: a record's end is written with four digits.
constexpr int64_t FirstUtcSecond = -62135596800;   // 0001-01-01T00:00:00Z
constexpr int64_t LastUtcSecond = 253402300799;    // 9999-12-31T23:59:59Z

std::string Field(const char* key, const std::string& value) { return JsonString(key) + ":" + value; }
std::string Field(const char* key, int64_t value) { return JsonString(key) + ":" + std::to_string(value); }

template <typename Value>
const Value* Find(const FlatJsonObject& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() ? std::get_if<Value>(&found->second) : nullptr;
}

// A count of the record: present, whole and not negative.
std::optional<int64_t> Count(const FlatJsonObject& object, std::string_view key) {
    const int64_t* value = Find<int64_t>(object, key);
    return value != nullptr && *value >= 0 ? std::optional<int64_t>(*value) : std::nullopt;
}

template <typename Choice>
std::optional<Choice> Word(const FlatJsonObject& object, std::string_view key,
                           std::optional<Choice> (*fromWord)(std::string_view)) {
    const std::string* word = Find<std::string>(object, key);
    return word != nullptr ? fromWord(*word) : std::nullopt;
}

// "2026-12-17T14:03:51Z": the digits and separators at their places, and a real time.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string UtcText(int64_t utcSeconds) {
    const auto time = static_cast<std::time_t>(std::clamp(utcSeconds, FirstUtcSecond, LastUtcSecond));
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[80];   // room for any int the parts may hold, so nothing is cut short
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::optional<int64_t> UtcSecondsFrom(std::string_view text) {
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    std::tm parts{};
    int year = 0;
    int month = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, parts.tm_mday) ||
        !ReadDigits(text, 11, 2, parts.tm_hour) || !ReadDigits(text, 14, 2, parts.tm_min) ||
        !ReadDigits(text, 17, 2, parts.tm_sec))
        return std::nullopt;
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    const std::tm asWritten = parts;
    const std::time_t seconds = timegm(&parts);
    // timegm carries an impossible date over (Feb 30 into March); such a text is no date.
    if (parts.tm_mday != asWritten.tm_mday || parts.tm_mon != asWritten.tm_mon || parts.tm_hour != asWritten.tm_hour ||
        parts.tm_min != asWritten.tm_min || parts.tm_sec != asWritten.tm_sec || year < 1)
        return std::nullopt;
    return static_cast<int64_t>(seconds);
}

std::string RecordLine(const GameRecord& record) {
    std::string line = "{" + Field("v", RecordVersion) + "," + Field("end", JsonString(UtcText(record.endUtcSeconds))) +
                       "," + Field("mode", JsonString(WordFor(record.kind))) + "," + Field("size", record.side);
    if (record.opponent) line += "," + Field("opponent", JsonString(WordFor(*record.opponent)));
    return line + "," + Field("result", JsonString(WordFor(record.result))) + "," + Field("shots", record.shots) + "," +
           Field("misses", record.misses) + "," + Field("seconds", record.seconds) + "}";
}

std::optional<GameRecord> RecordFromLine(std::string_view line) {
    const std::optional<FlatJsonObject> object = ParseFlatJsonObject(line);
    if (!object) return std::nullopt;
    const int64_t* version = Find<int64_t>(*object, "v");
    if (version == nullptr || *version != RecordVersion) return std::nullopt;

    const std::string* end = Find<std::string>(*object, "end");
    const std::optional<int64_t> endSeconds = end != nullptr ? UtcSecondsFrom(*end) : std::nullopt;
    const std::optional<GameKind> kind = Word<GameKind>(*object, "mode", GameKindFromWord);
    const std::optional<GameResult> result = Word<GameResult>(*object, "result", GameResultFromWord);
    const std::optional<int64_t> side = Count(*object, "size");
    const std::optional<int64_t> shots = Count(*object, "shots");
    const std::optional<int64_t> misses = Count(*object, "misses");
    const std::optional<int64_t> seconds = Count(*object, "seconds");
    if (!endSeconds || !kind || !result || !side || !shots || !misses || !seconds || *misses > *shots)
        return std::nullopt;

    // A duel names its opponent; no other game has one.
    const std::optional<Opponent> opponent = Word<Opponent>(*object, "opponent", OpponentFromWord);
    const bool duel = *kind == GameKind::Duel;
    if (duel != opponent.has_value() || (!duel && object->count("opponent") != 0)) return std::nullopt;

    return GameRecord{*endSeconds, *kind, *side, opponent, *result, *shots, *misses, *seconds};
}

}  // namespace broadsider
