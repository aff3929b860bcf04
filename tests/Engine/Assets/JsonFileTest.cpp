/*
 * Feeds files and strings to the JSON reader and compares the values or the full error text.
 * ReadJsonFile and ParseJson throw an AssetError that begins with the source, while TryParseJson
 * returns nullopt and hands back the message without one. Messages quote at most 40 bytes of a bad
 * token, followed by its full size when cut. The last tests cover two helpers: JsonExcerpt, which
 * shortens a value for display, and JsonIndex, which checks a whole number against a bound.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Turns the outcome into text, so a read that wrongly succeeds shows up as "no error" in the
// comparison. Exceptions of another type pass through and fail the test.
std::string ErrorOf(const std::filesystem::path& path) {
    try {
        ReadJsonFile(path);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonFile, ReadsAFile) {
    TempFolder folder;
    const auto file = folder.Write("a.json", R"({ "speed": 2.5, "names": ["a", "b"] })");
    const nlohmann::json json = ReadJsonFile(file);
    EXPECT_EQ(json.at("speed"), 2.5);
    EXPECT_EQ(json.at("names").size(), 2u);
}

TEST(JsonFile, ErrorsNameTheFile) {
    TempFolder folder;
    const auto missing = folder.path() / "missing.json";
    EXPECT_EQ(ErrorOf(missing), missing.generic_string() + ": file not found");

    EXPECT_EQ(ErrorOf(folder.path()), folder.path().generic_string() + ": not a regular file");

    const auto malformed = folder.Write("bad.json", "{\n  \"a\": 1,\n  \"b\": tru\n}");
    EXPECT_EQ(ErrorOf(malformed), malformed.generic_string() +
                                      ": malformed JSON: syntax error while parsing value - "
                                      "invalid literal; last read: '\"b\": tru<U+000A>' at "
                                      "line 4, column 0");

    // The length is given because the text holds zero bytes, at which the string would otherwise
    // end.
    const auto garbage = folder.Write("garbage.json", std::string("\x7f\x45LF\x02\x01\0\0", 8));
    EXPECT_EQ(ErrorOf(garbage), garbage.generic_string() +
                                    ": malformed JSON: syntax error while parsing value - "
                                    "invalid literal; last read: '\\x7f' at line 1, column 1");

    const auto deep = folder.Write("deep.json", std::string(50'000, '['));
    EXPECT_EQ(ErrorOf(deep), deep.generic_string() +
                                 ": malformed JSON: nesting deeper than 1000 levels at line 1, "
                                 "column 1001");
}

// Every failure is one short line with its place: the text quoted from the input (a garbage
// file's bytes, a huge number) is cut and escaped.
TEST(JsonFile, MalformedTextGivesOneShortLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"",
         "syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal at line 1, column 1"},
        {std::string(50'000, '['), "nesting deeper than 1000 levels at line 1, column 1001"},
        {std::string(999, '[') + "{\"a\": {}}",
         "nesting deeper than 1000 levels at line 1, column 1006"},
        // Brackets in strings and keys do not nest.
        {"{\"[[\\\"{\": [\n" + std::string(1000, '['),
         "nesting deeper than 1000 levels at line 2, column 999"},
        {"{\"speed\":\n  1e400}", "number overflow parsing '1e400' at line 2, column 7"},
        {"[-" + std::string(400, '9') + "]", "number overflow parsing '-" + std::string(39, '9') +
                                                 "... (401 bytes)' at line 1, column 402"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "syntax error while parsing value - invalid literal; last read: '\\x89' at line 1, "
         "column 1"},
        {"[\"" + std::string(1 << 20, 'x'),
         "syntax error while parsing value - invalid string: missing closing quote; last read: "
         "'\"" +
             std::string(39, 'x') + "... (1048577 bytes)' at line 1, column 1048579"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The texts run up to a megabyte, so a failure prints only an excerpt of them.
        EXPECT_EQ(TryParseJson(c.text, error), std::nullopt) << Excerpt(c.text);
        EXPECT_EQ(error, "malformed JSON: " + c.error) << Excerpt(c.text);
    }
}

TEST(JsonFile, ParsesNestingUpToTheCap) {
    // 999 arrays around one object make exactly 1000 levels, the deepest text that is accepted.
    const std::string text = std::string(999, '[') + "{\"a\": 1}" + std::string(999, ']');
    nlohmann::json json = ParseJson(text, "x.json");
    for (int level = 1; level < kMaxJsonDepth; ++level) {
        // Takes off one array per pass. The child is copied first, since the assignment frees the
        // parent that holds it.
        json = nlohmann::json(json.at(0));
    }
    EXPECT_EQ(json, nlohmann::json({{"a", 1}}));
    // With a duplicate key the last value wins, even when its type differs from the first.
    EXPECT_EQ(ParseJson(R"({"a": 1, "a": [true, null, -2, 3.5, "\u00e9"]})", "x.json"),
              nlohmann::json::parse(R"({"a": [true, null, -2, 3.5, "\u00e9"]})"));
}

TEST(JsonFile, ParseErrorsNameTheSource) {
    try {
        // The source is a free label, not necessarily a path, and its quotes appear unescaped in
        // the message.
        ParseJson("[1e400]", "remote \"Items\"");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(),
                     "remote \"Items\": malformed JSON: number overflow parsing '1e400' at line "
                     "1, column 6");
    }
}

TEST(JsonFile, ExcerptKeepsAHugeValueShort) {
    const nlohmann::json colour(std::vector<int>(2'000'000, 1));
    std::string shown = "[";
    for (int i = 0; i < 39; ++i) {
        shown += "1,";
    }
    // The excerpt holds 80 bytes: the bracket, 39 pairs of "1," and a final 1. The full text has
    // 2,000,000 digits, 1,999,999 commas and two brackets, which makes 4,000,001 bytes.
    EXPECT_EQ(JsonExcerpt(colour), shown + "1... (4000001 bytes)");
}

TEST(JsonFile, IndexAcceptsWholeNumbersInRangeOnly) {
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("0"), 32), 0);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("31"), 32), 31);
    // The bound itself is excluded: with 32 the valid indices are 0 to 31.
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("32"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("-1"), 32), std::nullopt);
    // A number written with a fraction is refused even if its value is whole.
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("2.0"), 32), std::nullopt);
    // This is the largest unsigned 64-bit value; it would turn into -1 if it were converted to a
    // signed type before the range check.
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("18446744073709551615"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("\"3\""), 32), std::nullopt);
}

}  // namespace
}  // namespace engine::test
