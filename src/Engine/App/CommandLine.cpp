/*
 * Checks a program's arguments against the options it declared and hands out their values.
 * Declarations come first, then Parse sorts the arguments into lists by option name, and the
 * getters read those lists. Mistakes by the user throw CommandLineError, while asking for an
 * undeclared option throws std::logic_error. Number ranges are checked only when a getter asks,
 * not during Parse.
 */
#include "Engine/App/CommandLine.h"

#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// GetAll returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<std::string> kNoValues;

std::string Range(double min, double max) {
    return fmt::format("from {} to {}", min, max);
}

}  // namespace

CommandLine& CommandLine::Flag(std::string name, std::string help) {
    // The empty value name is what marks a flag for Parse and Usage.
    options_.push_back({std::move(name), {}, std::move(help), false});
    return *this;
}

CommandLine& CommandLine::Value(std::string name, std::string valueName, std::string help,
                                bool repeatable) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), repeatable});
    return *this;
}

// The getters go through this even for options that were not given, so a misspelt name in the
// program fails on every run.
const CommandLine::Option& CommandLine::Declared(const std::string& name) const {
    auto it = std::find_if(options_.begin(), options_.end(),
                           [&](const Option& o) { return o.name == name; });
    if (it == options_.end()) {
        throw std::logic_error("option not declared: " + name);
    }
    return *it;
}

void CommandLine::Parse(const std::vector<std::string>& args) {
    // A second Parse starts afresh. One that throws leaves the options read before the mistake.
    given_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto option = std::find_if(options_.begin(), options_.end(),
                                   [&](const Option& o) { return o.name == arg; });
        if (option == options_.end()) {
            // The dash only picks the wording; both cases are refused.
            const char* what = arg.starts_with("-") ? "unknown option" : "unexpected argument";
            throw CommandLineError(fmt::format("{} '{}' (see --help)", what, Excerpt(arg)));
        }
        auto& values = given_[option->name];
        if (!values.empty() && !option->repeatable) {
            throw CommandLineError(fmt::format("{} is given more than once", arg));
        }
        if (option->valueName.empty()) {
            // A flag stores an empty string, so its list is no longer empty and a repeat is caught
            // by the check above.
            values.emplace_back();
            continue;
        }
        if (i + 1 >= args.size()) {
            throw CommandLineError(fmt::format("{} needs a value ({})", arg, option->valueName));
        }
        // The next argument is taken whatever it looks like, so a value may start with a dash, as
        // -5 does. Advancing i keeps it from being read as an option.
        values.push_back(args[++i]);
    }
}

bool CommandLine::Has(const std::string& name) const {
    Declared(name);
    return given_.contains(name);
}

std::optional<std::string> CommandLine::Get(const std::string& name) const {
    const auto& values = GetAll(name);
    if (values.empty())
        return std::nullopt;
    return values.back();
}

const std::vector<std::string>& CommandLine::GetAll(const std::string& name) const {
    Declared(name);
    auto it = given_.find(name);
    // A reference into the parsed values lasts only until the next Parse.
    return it == given_.end() ? kNoValues : it->second;
}

long long CommandLine::GetInt(const std::string& name, long long fallback, long long min,
                              long long max) const {
    auto text = Get(name);
    if (!text)
        return fallback;
    long long value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end check refuses trailing text: "12ab" parses as 12 but stops at the a. Empty text and
    // numbers too large for the type come back as errors.
    if (error != std::errc() || end != text->data() + text->size() || value < min || value > max) {
        throw CommandLineError(
            fmt::format("{}: expected a whole number {}, got '{}'", name,
                        Range(static_cast<double>(min), static_cast<double>(max)), Excerpt(*text)));
    }
    return value;
}

double CommandLine::GetNumber(const std::string& name, double fallback, double min,
                              double max) const {
    auto text = Get(name);
    if (!text)
        return fallback;
    double value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars accepts "inf" and "nan", and a NaN would pass both range comparisons, so
    // finiteness is tested on its own.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value) ||
        value < min || value > max) {
        throw CommandLineError(fmt::format("{}: expected a number {}, got '{}'", name,
                                           Range(min, max), Excerpt(*text)));
    }
    return value;
}

std::string CommandLine::Usage(const std::string& program, const std::string& summary) const {
    std::string text = fmt::format("usage: {} [options]\n{}\n\noptions:\n", program, summary);
    for (const Option& o : options_) {
        std::string left = o.valueName.empty() ? o.name : o.name + " " + o.valueName;
        // The left column is padded to 24 characters; a longer entry is not cut but pushes its
        // help to the right.
        text += fmt::format("  {:<24} {}{}\n", left, o.help, o.repeatable ? " (repeatable)" : "");
    }
    return text;
}

}  // namespace engine
