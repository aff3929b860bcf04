#pragma once
// Numbers as the store keeps them: decimal text that reads back to the same value on every
// machine, whatever the locale.

#include <optional>
#include <string>
#include <string_view>

namespace engine::stored {

std::string ToText(int value);
/// The shortest text that reads back to exactly `value`.
std::string ToText(float value);
/// The whole text as a number of that kind, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine::stored
