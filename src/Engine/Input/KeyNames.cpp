/*
 * Maps keys to names and back through one table whose index is the numeric value of Key. Lookups
 * in both directions and the list for messages read it, so reordering the table or the enum alone
 * would misname keys.
 */
#include "Engine/Input/KeyNames.h"

#include <iterator>

namespace engine {

namespace {

// In the order of Key.
constexpr std::string_view kNames[] = {"W",    "A",     "S",     "D",      "Up", "Down",
                                       "Left", "Right", "Space", "Escape", "F11"};
// Compares counts only; swapped names would still compile.
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count), "a key has no name");

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(kNames) ? kNames[index] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

std::string KeyNameList() {
    std::string list;
    for (std::string_view name : kNames) {
        if (!list.empty()) {
            list += ", ";
        }
        list += name;
    }
    return list;
}

}  // namespace engine
