#pragma once
// The developer console: named commands that the game and its tools register, run from a line of
// text ("AddItem Items/Cash 25"). The command line runs lines with --exec after start-up; the
// debug overlay types them. Words are split on spaces; a word in double quotes may hold spaces.

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Thrown by a command for arguments it cannot use; the console reports the message.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConsoleResult {
    bool ok = false;
    /// What the command says it did, or why it failed: one line, whatever the typed line held.
    /// Commands quote the words they were given through engine::Excerpt.
    std::string text;
};

class Console {
public:
    /// Gets the words after the command's name; returns what it did, for the user to read.
    using Handler = std::function<std::string(std::span<const std::string> args)>;

    /// Adds a command. `usage` is its argument line ("TAG COUNT"). Throws std::logic_error when
    /// the name is empty, holds a space or is taken.
    void Register(const std::string& name, std::string usage, Handler handler);
    /// Removes a command; nothing when there is none of that name.
    void Unregister(const std::string& name);
    bool Has(const std::string& name) const { return commands_.contains(name); }

    /// Runs one line. An unknown command, an unclosed quote, a ConsoleError or any other error
    /// of the command fails the result with a one-line reason; nothing escapes.
    ConsoleResult Execute(std::string_view line);

    /// "Name usage" of each command, by name.
    std::vector<std::string> Describe() const;

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
