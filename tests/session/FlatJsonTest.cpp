// The flat JSON objects the records are written in.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "session/FlatJson.h"

namespace broadsider::testing {
namespace {

TEST(FlatJson, ReadsTextsWithTheirEscapesAndWholeNumbersToSixtyFourBits) {
    const auto object =
        ParseFlatJsonObject(R"({"a":"say \"hi\"\\\/\n\u00e9","b":-9223372036854775808,"c":9223372036854775807,"d":0})");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Find("a")->AsText(), "say \"hi\"\\/\n\xC3\xA9");
    EXPECT_EQ(*object->Find("b")->AsNumber(), INT64_MIN);
    EXPECT_EQ(*object->Find("c")->AsNumber(), INT64_MAX);
    EXPECT_EQ(*object->Find("d")->AsNumber(), 0);
    // A value of the wrong kind gives no answer: AsNumber returns a null pointer and AsText an
    // empty optional. A key that is absent makes Find return null.
    EXPECT_EQ(object->Find("a")->AsNumber(), nullptr);
    EXPECT_EQ(object->Find("b")->AsText(), std::nullopt);
    EXPECT_EQ(object->Find("e"), nullptr);
    EXPECT_TRUE(ParseFlatJsonObject("{}"));
}

TEST(FlatJson, WritesTextsThatReadBack) {
    // The tab and the bell are control characters, which the parser refuses raw (the
    // ControlCharacter case), so JsonString must escape them for the line to read back.
    const std::string text = "quote \" backslash \\ tab \t bell \x07";
    const std::string line = "{\"k\":" + JsonString(text) + "}";
    const auto object = ParseFlatJsonObject(line);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Find("k")->AsText(), text);
}

struct NotFlat {
    const char* name;
    const char* text;
};

class NotFlatObjects : public ::testing::TestWithParam<NotFlat> {};

TEST_P(NotFlatObjects, AreRefused) { EXPECT_FALSE(ParseFlatJsonObject(GetParam().text)); }

// Each row must be refused outright. PastSixtyFourBits is one more than INT64_MAX,
// EscapedQuoteLeftOpen has its only closing quote escaped, and a duplicate key is refused rather
// than resolved.
INSTANTIATE_TEST_SUITE_P(
    Table, NotFlatObjects,
    ::testing::Values(NotFlat{"Nested", R"({"a":{"b":1}})"}, NotFlat{"Array", R"({"a":[1]})"},
                      NotFlat{"Fraction", R"({"a":1.5})"}, NotFlat{"Boolean", R"({"a":true})"},
                      NotFlat{"DuplicateKey", R"({"a":1,"a":2})"},
                      NotFlat{"PastSixtyFourBits", R"({"a":9223372036854775808})"},
                      NotFlat{"FarPastSixtyFourBits", R"({"a":99999999999999999999999})"},
                      NotFlat{"LoneSurrogate", R"({"a":"\ud800"})"}, NotFlat{"ControlCharacter", "{\"a\":\"\x01\"}"},
                      NotFlat{"UnclosedText", R"({"a":"b})"}, NotFlat{"NoComma", R"({"a":1 "b":2})"},
                      NotFlat{"TrailingComma", R"({"a":1,})"}, NotFlat{"NoObject", "42"},
                      NotFlat{"UnknownEscape", R"({"a":"\q"})"}, NotFlat{"EscapedQuoteLeftOpen", R"({"a":"\"})"}),
    CaseNames());

}  // namespace
}  // namespace broadsider::testing
