/*
 * Each test takes a fresh parser from one shared declaration of four options, gives it an argument
 * list and compares the values read back or the exact error text. Errors come at two moments:
 * Parse rejects arguments that do not fit the declaration, while GetInt and GetNumber reject text
 * outside the range passed by the caller. Options are therefore declared before Parse runs.
 */
#include "Engine/App/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

CommandLine Declared() {
    CommandLine line;
    // The true on --exec makes it repeatable: the first test gives it twice and GetAll returns
    // both values in order.
    line.Flag("--headless", "no window")
        .Value("--frames", "N", "frames")
        .Value("--speed", "S", "speed")
        .Value("--exec", "COMMAND", "a command", true);
    return line;
}

TEST(CommandLine, ReadsFlagsValuesAndRepeats) {
    CommandLine line = Declared();
    line.Parse({"--headless", "--frames", "600", "--exec", "a 1", "--exec", "b"});
    EXPECT_TRUE(line.Has("--headless"));
    EXPECT_EQ(line.GetInt("--frames", 0, 1, 1000), 600);
    EXPECT_EQ(line.GetAll("--exec"), (std::vector<std::string>{"a 1", "b"}));
    EXPECT_FALSE(line.Has("--speed"));
    // An option that was not given yields the fallback, here 2.5, instead of an error.
    EXPECT_DOUBLE_EQ(line.GetNumber("--speed", 2.5, 0, 10), 2.5);
}

TEST(CommandLine, RejectsBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The third name holds a real line break; the message shows it as a backslash and an n, so the
    // error stays on one line.
    const Case cases[] = {
        {{"--nope"}, "unknown option '--nope' (see --help)"},
        {{"stray"}, "unexpected argument 'stray' (see --help)"},
        {{"--no\npe"}, "unknown option '--no\\npe' (see --help)"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
    };
    for (const Case& c : cases) {
        CommandLine line = Declared();
        try {
            line.Parse(c.args);
            // Reached only if Parse did not throw; without it, a wrongly accepted list would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const CommandLineError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST(CommandLine, ChecksValues) {
    struct Case {
        std::string value;
        bool isInt;
        std::string error;
    };
    // The value 0 is refused although it is also the fallback passed below: the option was given,
    // and the range starts at 1. A nan needs its own care, since it compares false with both
    // bounds.
    const Case cases[] = {
        {"12x", true, "--frames: expected a whole number from 1 to 1000, got '12x'"},
        {"0", true, "--frames: expected a whole number from 1 to 1000, got '0'"},
        {"1.5", true, "--frames: expected a whole number from 1 to 1000, got '1.5'"},
        {"nan", false, "--speed: expected a number from 0 to 10, got 'nan'"},
        {"11", false, "--speed: expected a number from 0 to 10, got '11'"},
        {"1\n2", true, "--frames: expected a whole number from 1 to 1000, got '1\\n2'"},
    };
    for (const Case& c : cases) {
        CommandLine line = Declared();
        const std::string name = c.isInt ? "--frames" : "--speed";
        // Kept outside the try: Parse takes the text without judging the number, so a throw here
        // fails the test.
        line.Parse({name, c.value});
        try {
            if (c.isInt) {
                line.GetInt(name, 0, 1, 1000);
            } else {
                line.GetNumber(name, 0, 0, 10);
            }
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const CommandLineError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace engine
