/*
 * Runs tables of value, pattern and expected text through the number formatter, then checks the
 * composite form that places such values into numbered items. Separators come from a culture held
 * as static state, which the fixture resets after each test. Patterns and items that cannot be
 * read have to throw std::invalid_argument.
 */
#include "Gannet/Core/GNNumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Gannet {
namespace {

// The type of the value matters as well as its size: a float and a double of the same fraction
// show different numbers of digits.
struct PatternCase {
    GNFormatArg value;
    const char* pattern;
    const char* expected;
};

class GNNumberFormatTest : public ::testing::Test {
protected:
    // Without this, separators set by one test would carry over into the next one run in the same
    // process.
    void TearDown() override { GNNumberFormat::SetCulture(GNNumberCulture{}); }

    static void ExpectAll(std::initializer_list<PatternCase> cases) {
        for (const PatternCase& c : cases) {
            // Each failure is reported at this one line, so the pattern is printed to tell the
            // rows apart.
            EXPECT_EQ(GNNumberFormat::Format(c.value, c.pattern), c.expected)
                << "pattern \"" << c.pattern << "\"";
        }
    }
};

// "0" forces a digit and "#" drops a needless one, so zero under "#.##" leaves no text. The
// trailing comma in "#,0," divides by a thousand: 1234567 becomes 1234.567 and rounds to 1,235.
// "%" multiplies by a hundred: 0.256 becomes 25.6 and rounds to 26%.
TEST_F(GNNumberFormatTest, CustomPatternsPadGroupAndDropTrailingZeros) {
    ExpectAll({
        {5, "00", "05"},
        {5, "0", "5"},
        {123, "00", "123"},
        {1.5, "00.00", "01.50"},
        {9999, "#,0", "9,999"},
        {-1234567, "#,0", "-1,234,567"},
        {0, "#,0", "0"},
        {12.3f, "0.##", "12.3"},
        {10.0f, "0.##k", "10k"},
        {0, "#.##", ""},
        {0.5, "#.##", ".5"},
        {1234567, "#,0,", "1,235"},
        {0.256, "0%", "26%"},
        {5, "0' items'", "5 items"},
        {5, "\\#0", "#5"},
        {7, "0.0E", "7.0E"},
    });
}

// Halves move away from zero and not to the even digit, so 2.5 gives 3. A value that rounds to
// nothing loses its sign: -0.001 gives "0".
TEST_F(GNNumberFormatTest, RoundsHalfAwayFromZeroOnTheShortDecimalForm) {
    ExpectAll({
        // 12.345f and 2.675 are a hair off in binary; read as people write them, they round up.
        {12.345f, "0.##", "12.35"},
        {2.675, "0.##", "2.68"},
        {999.999f, "0.#", "1000"},
        {0.5f, "0", "1"},
        {-0.5f, "0", "-1"},
        {-0.001, "0.##", "0"},
        {2.5, "F0", "3"},
    });
}

// The count after D covers digits only, so -7 becomes -007 with the sign in front. G3 turns to an
// exponent because 12345 has more than three whole digits, while 0.000123 is still large enough
// for the plain form.
TEST_F(GNNumberFormatTest, StandardPatterns) {
    ExpectAll({
        {3.14159, "F2", "3.14"},
        {42, "F", "42.00"},
        {-0.05, "F1", "-0.1"},
        {1234.5, "N1", "1,234.5"},
        {1234567, "N0", "1,234,567"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {12345, "G3", "1.23E+04"},
        {0.000123, "g2", "0.00012"},
    });
}

// The exponent form begins at 1e7f, which needs eight whole digits, and below 0.0001. The 64-bit
// limits must come out exact, so integers cannot pass through a double on the way.
TEST_F(GNNumberFormatTest, GeneralFormKeepsSevenDigitsForFloatsAndFifteenForDoubles) {
    ExpectAll({
        {1.0f / 3.0f, "", "0.3333333"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.1f, "", "0.1"},
        {1e7f, "", "1E+07"},
        {0.00001, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {-2.5f, "", "-2.5"},
        {12345, "", "12345"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
    });
}

TEST_F(GNNumberFormatTest, BoolsAndTextsIgnoreThePattern) {
    ExpectAll({
        {true, "00", "True"},
        {false, "", "False"},
        {"abc", "0.##", "abc"},
        {static_cast<const char*>(nullptr), "", ""},
    });
}

TEST_F(GNNumberFormatTest, UnsupportedPatternsAreRefused) {
    for (const char* pattern : {"0;(0)", "0.0E+0", "X", "k", "'open", "0\\"}) {
        EXPECT_THROW(GNNumberFormat::Format(1.5, pattern), std::invalid_argument) << pattern;
    }
    // D itself is supported; it is the fractional value that is refused here.
    EXPECT_THROW(GNNumberFormat::Format(1.5, "D2"), std::invalid_argument);
}

TEST_F(GNNumberFormatTest, CultureSuppliesTheSeparators) {
    GNNumberCulture culture;
    culture.groupSeparator = ".";
    culture.decimalSeparator = ",";
    GNNumberFormat::SetCulture(culture);
    ExpectAll({
        {1234.5, "#,0.0", "1.234,5"},
        {1234.5f, "", "1234,5"},
        {1234567, "N0", "1.234.567"},
    });

    // A refused culture must leave the one in force untouched, which the comma read back below
    // shows.
    culture.decimalSeparator.clear();
    EXPECT_THROW(GNNumberFormat::SetCulture(culture), std::invalid_argument);
    EXPECT_EQ(GNNumberFormat::Culture().decimalSeparator, ",");
}

TEST_F(GNNumberFormatTest, CompositeReplacesItemsAndEscapedBraces) {
    EXPECT_EQ(GNNumberFormat::Composite("{0:00}h {1:00}m {2:00}s", 1, 2, 5), "01h 02m 05s");
    EXPECT_EQ(GNNumberFormat::Composite("{1} {0} {1}", "a", "b"), "b a b");
    // The outer pairs are escaped braces and the innermost pair is the item.
    EXPECT_EQ(GNNumberFormat::Composite("{{{0}}}", 5), "{5}");
    EXPECT_EQ(GNNumberFormat::Composite("FPS: {0:F0}", 59.6), "FPS: 60");
    EXPECT_EQ(GNNumberFormat::Composite("no items"), "no items");
}

TEST_F(GNNumberFormatTest, CompositeRefusesMalformedItems) {
    // No arguments are passed, so even the well-formed "{0}" fails, its index being out of range.
    for (const char* format : {"{0}", "{", "}", "{x}", "{0,5}", "{0", "{0:0", "{99999999999}"}) {
        EXPECT_THROW(GNNumberFormat::Composite(format), std::invalid_argument) << format;
    }
    EXPECT_THROW(GNNumberFormat::Composite("{1}", 5), std::invalid_argument);
}

}  // namespace
}  // namespace Gannet
