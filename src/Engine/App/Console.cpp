/*
 * Runs typed lines as named commands. Execute splits the line into words, looks up the first and
 * passes the rest to its handler, turning the handler's text or its exception into a
 * ConsoleResult. Registration mistakes throw instead, as they lie in the program and not in the
 * typed line.
 */
#include "Engine/App/Console.h"

#include "Engine/Core/Excerpt.h"

#include <optional>

namespace engine {

namespace {

// The words of `line`, or nothing for an unclosed quote.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        // A quote counts only at the start of a word: a"b stays one word with the quote in it.
        // There is no escape, and "" gives an empty word.
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            words.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        const std::size_t end = line.find_first_of(" \t", at);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        words.emplace_back(line.substr(at, stop - at));
        at = stop;
    }
    return words;
}

}  // namespace

void Console::Register(const std::string& name, std::string usage, Handler handler) {
    // Tabs and quotes are refused along with spaces, so a name can be typed without quoting.
    if (name.empty() || name.find_first_of(" \t\"") != std::string::npos) {
        throw std::logic_error("Console: a command name must be one word, got '" + name + "'");
    }
    // emplace leaves an existing command untouched, so a clash does not replace it.
    if (!commands_.emplace(name, Command{std::move(usage), std::move(handler)}).second) {
        throw std::logic_error("Console: the command '" + name + "' is already registered");
    }
}

void Console::Unregister(const std::string& name) {
    commands_.erase(name);
}

ConsoleResult Console::Execute(std::string_view line) {
    const std::optional<std::vector<std::string>> words = SplitWords(line);
    if (!words) {
        return {false, "unclosed quote in '" + Excerpt(line) + "'"};
    }
    if (words->empty()) {
        return {false, "empty command"};
    }
    const auto found = commands_.find(words->front());
    if (found == commands_.end()) {
        return {false, "unknown command '" + Excerpt(words->front()) + "'"};
    }
    // A copy: the command may unregister itself while it runs.
    const Command command = found->second;
    try {
        // The arguments point into the local words, so a handler must copy what it wants to keep
        // after returning.
        return {true, command.handler(std::span<const std::string>(*words).subspan(1))};
    } catch (const ConsoleError& error) {
        // Caught before std::exception, its base, because only bad arguments earn the usage hint.
        return {false, words->front() + ": " + error.what() + " (usage: " + words->front() + " " +
                           command.usage + ")"};
    } catch (const std::exception& error) {
        return {false, words->front() + ": " + error.what()};
    }
}

std::vector<std::string> Console::Describe() const {
    std::vector<std::string> lines;
    // The map keeps its keys sorted, which gives the listing its order.
    for (const auto& [name, command] : commands_) {
        lines.push_back(command.usage.empty() ? name : name + " " + command.usage);
    }
    return lines;
}

}  // namespace engine
