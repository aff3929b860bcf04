#pragma once
// A small command-line parser: the program declares its options, Parse checks the arguments
// against them, and the typed getters check the values. Every mistake is a CommandLineError
// with a one-line message meant for the user.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    /// An option without a value: `--debug`.
    CommandLine& Flag(std::string name, std::string help);
    /// An option with a value: `--frames N`. A repeatable one may be given several times.
    CommandLine& Value(std::string name, std::string valueName, std::string help,
                       bool repeatable = false);

    /// Parses `args` (without the program name). Unknown options, missing values, stray
    /// arguments and repeats of a non-repeatable option are errors.
    void Parse(const std::vector<std::string>& args);

    bool Has(const std::string& name) const;
    /// The value of a value option, or nothing when it was not given.
    std::optional<std::string> Get(const std::string& name) const;
    /// Every value given to a repeatable option, in order.
    const std::vector<std::string>& GetAll(const std::string& name) const;
    /// The whole number given, `fallback` when absent; out of [min, max] is an error.
    long long GetInt(const std::string& name, long long fallback, long long min,
                     long long max) const;
    /// The number given, `fallback` when absent; out of [min, max] is an error.
    double GetNumber(const std::string& name, double fallback, double min, double max) const;

    /// The options and their help, one per line, for --help.
    std::string Usage(const std::string& program, const std::string& summary) const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        bool repeatable = false;
    };
    const Option& Declared(const std::string& name) const;

    std::vector<Option> options_;
    std::map<std::string, std::vector<std::string>> given_;
};

}  // namespace engine
