/*
 * Checks the helpers that write numbers and times as short text, search strings and adjust
 * vectors. Most tests run a table of inputs and expected results, with SCOPED_TRACE naming the
 * failing row. The tables concentrate on the edges: where a unit changes, which way a value is cut
 * or rounded, and which arguments are refused with invalid_argument.
 */
#include "Client/Utils/Extensions.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Client::Extensions {
namespace {

// The number is divided by 1000 until it is below 1000, and the count of divisions picks the
// suffix. 1234567 takes two, giving 1.234567 and "1.23M"; 2000000000 takes three, giving "2t".
// Negative numbers are below 1000 from the outset, so -5000 is written in full.
TEST(ExtensionsToFormat, WritesThousandsWithSuffixes) {
    const struct {
        std::int64_t num;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1234567, "1.23M"},
        // 999.999 stays below 1000 when the loop stops, then rounds up when written.
        {999999, "1000K"},
        {2000000000, "2t"},
        {-1, "-1"},
        {-5000, "-5000"},
        {5'000'000'000'000, "5q"},
        {std::numeric_limits<std::int64_t>::max(), "9.22s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(ToFormat(c.num), c.text);
        // Values that fit an int are also passed as one, so that both argument types must give the
        // same text.
        if (c.num >= std::numeric_limits<int>::min() && c.num <= std::numeric_limits<int>::max()) {
            EXPECT_EQ(ToFormat(static_cast<int>(c.num)), c.text);
        }
    }
}

// The position in the table is the number of divisions by 1000, so moving an entry would change
// the size a suffix stands for.
TEST(ExtensionsToFormat, SuffixTableRunsFromNoneToC) {
    ASSERT_EQ(FormatName.size(), 22u);
    EXPECT_EQ(FormatName[0], "");
    EXPECT_EQ(FormatName[3], "t");
    EXPECT_EQ(FormatName[14], "Qt");
    EXPECT_EQ(FormatName[21], "c");
}

// Digits past the tenths are cut, not rounded: 12.37 gives 12.3 and -1.25 gives -1.2. A cut that
// leaves zero is written "0s" without a sign, as for -0.05.
TEST(ExtensionsFormatTime, TruncatesToTenthsTowardsZero) {
    const struct {
        float time;
        const char* text;
    } cases[] = {
        {12.37f, "12.3s"}, {-0.05f, "0s"},  {0.0f, "0s"},
        {5.0f, "5s"},      {0.99f, "0.9s"}, {-1.25f, "-1.2s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(FormatTime(c.time), c.text);
    }
}

TEST(ExtensionsFormatTime, RefusesTimesBeyondAWholeNumber) {
    EXPECT_THROW(FormatTime(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(FormatTime(std::numeric_limits<float>::infinity()), std::invalid_argument);
    // 1e9 fits a 32-bit int as seconds, but its 1e10 tenths do not.
    EXPECT_THROW(FormatTime(1e9f), std::invalid_argument);
}

// Minutes and hours are cut to whole units, so 119.9 seconds are still "1m" and 7199.9 still "1h".
TEST(ExtensionsFormatTimeToNearestUnit, PicksTheLargestWholeUnit) {
    const struct {
        float time;
        const char* text;
    } cases[] = {
        // Below 60 after truncation, so the rounded seconds may read 60.
        {59.6f, "60s"},   {59.4f, "59s"},  {0.0f, "0s"},    {60.0f, "1m"},   {119.9f, "1m"},
        {3599.0f, "59m"}, {3600.0f, "1h"}, {7200.0f, "2h"}, {7199.9f, "1h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(FormatTimeToNearestUnit(c.time), c.text);
    }
    EXPECT_THROW(FormatTimeToNearestUnit(std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
}

// The result counts from the beginning of the text, not from start: searching "abcabc" from 1
// gives 3. A start at or past the end finds nothing and gives -1 without an error.
TEST(ExtensionsIndexOf, FindsFromTheStartIndex) {
    const struct {
        const char* text;
        const char* value;
        int start;
        bool ignoreCase;
        int index;
    } cases[] = {
        {"Hello World", "World", 0, false, 6}, {"Hello World", "world", 0, false, -1},
        {"Hello World", "wORLD", 0, true, 6},  {"abcabc", "abc", 0, false, 0},
        {"abcabc", "abc", 1, false, 3},        {"abcabc", "abc", 3, false, 3},
        {"abcabc", "abc", 4, false, -1},       {"abc", "abc", 3, false, -1},
        {"abc", "abc", 10, true, -1},          {"ab", "abc", 0, false, -1},
        {"Cash: 12", "CASH:", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.value);
        EXPECT_EQ(IndexOf(c.text, c.value, c.start, c.ignoreCase), c.index);
    }
}

// An empty value is refused, unlike in std::string::find, which would report a match at the start
// position.
TEST(ExtensionsIndexOf, RefusesAnEmptyValueAndANegativeStart) {
    EXPECT_THROW(IndexOf("text", "", 0, false), std::invalid_argument);
    EXPECT_THROW(IndexOf("text", "t", -1, false), std::invalid_argument);
}

TEST(ExtensionsVectors, WithReplacesOneComponent) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(WithX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(WithY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(WithZ(v, 9), glm::vec3(1, 2, 9));
}

// Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2. With one
// place the same holds for tenths, so 0.25 becomes 0.2 and -0.75 becomes -0.8. Negative places act
// like 0.
TEST(ExtensionsVectors, RoundBreaksTiesToEven) {
    const struct {
        glm::vec3 v;
        int places;
        glm::vec3 rounded;
    } cases[] = {
        {{1.25f, 2.5f, -1.5f}, 0, {1, 2, -2}},
        {{0.5f, 3.5f, -2.5f}, 0, {0, 4, -2}},
        {{1.25f, 2.5f, -1.5f}, -3, {1, 2, -2}},
        {{0.25f, 0.45f, -0.75f}, 1, {0.2f, 0.4f, -0.8f}},
        {{3.14159f, 2.71828f, 100.0f}, 2, {3.14f, 2.72f, 100.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        EXPECT_EQ(Round(c.v, c.places), c.rounded);
    }
    // 10 to the power of 39 is beyond the largest float, about 3.4e38, so 39 places are refused.
    EXPECT_THROW(Round(glm::vec3(1), 39), std::invalid_argument);
}

}  // namespace
}  // namespace Client::Extensions
