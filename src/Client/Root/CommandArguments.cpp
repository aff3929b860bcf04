/*
 * Checks and converts the typed arguments of console commands. A command first checks how many
 * arguments it got, then passes each text to the reader for its type; both readers share
 * ReadWhole, which demands that the entire text is the number. Failures leave as
 * engine::ConsoleError, so a command that goes on has valid values in hand.
 */
#include "Client/Root/CommandArguments.h"

#include "Engine/App/Console.h"
#include "Engine/Core/Excerpt.h"

#include <charconv>
#include <cmath>

namespace Client {

namespace {

// The whole text must be the number: from_chars stops quietly at the first other character.
template <class T>
bool ReadWhole(const std::string& text, T& value) {
    // One past the last character, the end from_chars expects; no terminating zero is needed.
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading spaces, so " 5" and "+5" fail while "-5"
    // is read.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12abc" parses as 12 but stops at the 'a', before `end`, and is refused. A number too large
    // for T sets `error`, so it is refused too rather than cut to fit.
    return error == std::errc{} && stop == end && !text.empty();
}

}  // namespace

// The readers below see one text each and not the list, so call this before indexing `args`.
void ExpectArguments(std::span<const std::string> args, std::size_t count) {
    if (args.size() != count) {
        throw engine::ConsoleError("expected " + std::to_string(count) + " arguments, got " +
                                   std::to_string(args.size()));
    }
}

int WholeNumber(const std::string& text, std::string_view what) {
    // "12" gives 12; "1.5" is refused because reading stops at the point, and "99999999999"
    // because it does not fit a 32-bit int.
    int value = 0;
    if (!ReadWhole(text, value)) {
        throw engine::ConsoleError(std::string(what) + " must be a whole number, got '" +
                                   engine::Excerpt(text) + "'");
    }
    return value;
}

float Number(const std::string& text, std::string_view what) {
    float value = 0.0f;
    // The finite check is needed because from_chars accepts "inf" and "nan" as floats. "1e3" is
    // read as 1000, while "1,5" stops at the comma and is refused.
    if (!ReadWhole(text, value) || !std::isfinite(value)) {
        throw engine::ConsoleError(std::string(what) + " must be a number, got '" +
                                   engine::Excerpt(text) + "'");
    }
    return value;
}

}  // namespace Client
