/*
 * Runs text lines through a console with two registered commands and checks the flag and text of
 * each result. A line is split into words; the first picks the command, the rest reach its handler
 * as a span, and the handler's return value becomes the text. Exceptions from a handler come back
 * as failed results, whereas a bad registration throws to the caller.
 */
#include "Engine/App/Console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        console.Register("Echo", "WORDS...", [this](std::span<const std::string> args) {
            // The span only views the words, so they are copied for checking after Execute has
            // returned.
            received.assign(args.begin(), args.end());
            return std::to_string(args.size()) + " words";
        });
        console.Register("Add", "A B", [](std::span<const std::string> args) -> std::string {
            if (args.size() != 2)
                throw ConsoleError("expected two numbers");
            // For "Add 1 x" the second stoi throws a standard exception, not a ConsoleError; its
            // message starts with "stoi", hence the expected "Add: stoi".
            return std::to_string(std::stoi(args[0]) + std::stoi(args[1]));
        });
    }
    Console console;
    std::vector<std::string> received;
};

TEST_F(ConsoleTest, SplitsWordsAndKeepsQuotedSpaces) {
    // Double quotes join two words into one, single quotes are ordinary characters and stay, and
    // extra spaces make no empty words.
    const ConsoleResult result = console.Execute("  Echo Items/Cash \"The beach\"  'x' ");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text, "3 words");
    EXPECT_THAT(received, ElementsAre("Items/Cash", "The beach", "'x'"));
}

TEST_F(ConsoleTest, FailuresAreResultsWithAReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // A line break does not separate words: "Nope", the break and "Echo" form one unknown name,
    // with the break escaped in the reason.
    for (const Case& c :
         {Case{"", "empty command"}, Case{"Nope 1", "unknown command 'Nope'"},
          Case{"Echo \"open", "unclosed quote"},
          Case{"Add 1", "Add: expected two numbers (usage: Add A B)"}, Case{"Add 1 x", "Add: stoi"},
          Case{"Nope\nEcho 1", "unknown command 'Nope\\nEcho'"},
          Case{"Echo \"open\nline", "unclosed quote in 'Echo \"open\\nline'"}}) {
        const ConsoleResult result = console.Execute(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_THAT(result.text, HasSubstr(c.reason)) << c.line;
        EXPECT_THAT(result.text, Not(HasSubstr("\n"))) << c.line;
    }
    EXPECT_EQ(console.Execute("Add 2 3").text, "5");
}

TEST_F(ConsoleTest, NamesAreOneWordAndUnique) {
    EXPECT_THROW(console.Register("Echo", "", {}), std::logic_error);
    EXPECT_THROW(console.Register("Two words", "", {}), std::logic_error);
    EXPECT_THROW(console.Register("", "", {}), std::logic_error);
    // The refused registrations leave no trace, and the list is in name order although Echo was
    // registered first.
    EXPECT_THAT(console.Describe(), ElementsAre("Add A B", "Echo WORDS..."));
}

TEST_F(ConsoleTest, ACommandMayUnregisterItselfWhileItRuns) {
    console.Register("Once", "", [this](std::span<const std::string>) {
        // This drops the entry whose handler is still running, so the callable has to stay alive
        // until it returns.
        console.Unregister("Once");
        return std::string("gone");
    });
    EXPECT_EQ(console.Execute("Once").text, "gone");
    EXPECT_FALSE(console.Has("Once"));
    EXPECT_FALSE(console.Execute("Once").ok);
}

}  // namespace
}  // namespace engine
