/*
 * Checks that Excerpt turns arbitrary bytes into one short printable line, escaping control and
 * non-ASCII bytes and noting the full size when it cuts.
 */
#include "Engine/Core/Excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Excerpt, QuotesTextAsOneShortPrintableLine) {
    struct Case {
        std::string text;
        std::size_t maxChars;
        std::string expected;
    };
    // The explicit length 9 carries the text past its embedded zero byte. Exactly three characters
    // fit a limit of 3; six are cut.
    const Case cases[] = {
        {"plain", 80, "plain"},
        {"two\nlines\r\tand tab", 80, "two\\nlines\\r\\tand tab"},
        {std::string("nul\0bell\x07", 9), 80, "nul\\x00bell\\x07"},
        {"\xff\xfe", 80, "\\xff\\xfe"},
        {"abcdef", 3, "abc... (6 bytes)"},
        {"abc", 3, "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Excerpt(c.text, c.maxChars), c.expected) << c.text;
    }
}

TEST(Excerpt, KeepsAHugeValueShort) {
    const std::string huge(1 << 20, 'x');
    const std::string quoted = engine::Excerpt(huge);
    EXPECT_LT(quoted.size(), 120u);
    EXPECT_NE(quoted.find("(1048576 bytes)"), std::string::npos);
}

}  // namespace
