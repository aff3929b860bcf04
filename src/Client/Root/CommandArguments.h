#pragma once
// Reading the arguments of the developer commands. Each reader throws engine::ConsoleError with
// one line saying what was expected and quoting what was typed.

#include <span>
#include <string>
#include <string_view>

namespace Client {

/// Throws unless there are exactly `count` arguments.
void ExpectArguments(std::span<const std::string> args, std::size_t count);
/// The whole number `text` spells; `what` names the argument in the error.
int WholeNumber(const std::string& text, std::string_view what);
/// The finite number `text` spells.
float Number(const std::string& text, std::string_view what);

}  // namespace Client
