#pragma once
// Outside text quoted in a message: errors and warnings stay one short, readable line whatever
// a file, a save or the command line holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` fit for quoting in a one-line message: control bytes and bytes outside printable
/// ASCII become `\n`, `\t`, `\xHH`; beyond `maxChars` characters of input it is cut and ends
/// in "..." with the full length, e.g. `abc... (1048576 bytes)`.
std::string Excerpt(std::string_view text, std::size_t maxChars = 80);

}  // namespace engine
