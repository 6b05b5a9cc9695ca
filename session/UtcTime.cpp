#include "UtcTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace broadsider {

namespace {

// Calendar dates from year 1 to 9999 only: a record's end is written with four digits.
constexpr int64_t FirstUtcSecond = -62135596800;  // 0001-01-01T00:00:00Z
constexpr int64_t LastUtcSecond = 253402300799;   // 9999-12-31T23:59:59Z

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
    char text[80];  // room for any int the parts may hold, so nothing is cut short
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
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    return DaysFromCivil(year, month, day) * 86'400 + hour * 3'600 + minute * 60 + second;
}

}  // namespace broadsider
