/*
 * Turns ints and floats into text and back with std::to_chars and std::from_chars, through one
 * template for each direction.
 */
#include "Engine/Storage/StoredNumbers.h"

#include <charconv>
#include <system_error>

namespace engine::stored {

namespace {

template <typename T>
std::string Format(T value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" would pass as 12 without
    // the stop != end test. Out-of-range numbers set `error`.
    if (error != std::errc{} || stop != end || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(int value) {
    return Format(value);
}
std::string ToText(float value) {
    return Format(value);
}
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace engine::stored
