#pragma once
// The names of the keys, as input scripts and messages write them: "W", "A", "S", "D", "Up",
// "Down", "Left", "Right", "Space", "Escape", "F11".

#include "Engine/Input/Input.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string_view KeyName(Key key);
/// The key of this name (exactly as written above), or nothing.
std::optional<Key> KeyFromName(std::string_view name);
/// Every name, comma-separated, for messages.
std::string KeyNameList();

}  // namespace engine
