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

std::optional<int64_t> Number(const FlatJsonObject& object, std::string_view key) {
    const FlatJsonValue* value = object.Find(key);
    const int64_t* number = value != nullptr ? value->AsNumber() : nullptr;
    return number != nullptr ? std::optional<int64_t>(*number) : std::nullopt;
}

std::optional<std::string_view> Text(const FlatJsonObject& object, std::string_view key) {
    const FlatJsonValue* value = object.Find(key);
    return value != nullptr ? value->AsText() : std::nullopt;
}

// A count of the record: present, whole and not negative.
std::optional<int64_t> Count(const FlatJsonObject& object, std::string_view key) {
    const std::optional<int64_t> value = Number(object, key);
    return value && *value >= 0 ? value : std::nullopt;
}

template <typename Choice>
std::optional<Choice> Word(const FlatJsonObject& object, std::string_view key,
                           std::optional<Choice> (*fromWord)(std::string_view)) {
    const std::optional<std::string_view> word = Text(object, key);
    return word ? fromWord(*word) : std::nullopt;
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

// Days from 1970-01-01 to a date of the Gregorian calendar, counted in whole 400-year
// eras of 146,097 days each so that the arithmetic stays exact.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return Days[month - 1] + (month == 2 && leap ? 1 : 0);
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
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return DaysFromCivil(year, month, day) * 86'400 + hour * 3'600 + minute * 60 + second;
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
    if (Number(*object, "v") != RecordVersion) return std::nullopt;

    const std::optional<std::string_view> end = Text(*object, "end");
    const std::optional<int64_t> endSeconds = end ? UtcSecondsFrom(*end) : std::nullopt;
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
    if (duel != opponent.has_value() || (!duel && object->Find("opponent") != nullptr)) return std::nullopt;

    return GameRecord{*endSeconds, *kind, *side, opponent, *result, *shots, *misses, *seconds};
}

}  // namespace broadsider
