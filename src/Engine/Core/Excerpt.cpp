/*
 * Turns any bytes into one line of printable ASCII, cutting first and escaping second: the limit
 * counts input bytes, and the escaped text can be up to four times as long, plus the length note.
 */
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

namespace engine {

std::string Excerpt(std::string_view text, std::size_t maxChars) {
    const bool cut = text.size() > maxChars;
    const std::string_view shown = cut ? text.substr(0, maxChars) : text;
    std::string out;
    out.reserve(shown.size() + 24);
    for (const char c : shown) {
        // Where char is signed, byte 0xE9 would be negative; as unsigned it is 233 and prints as
        // \xe9.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte >= 0x7f) {
                    out += fmt::format("\\x{:02x}", byte);
                } else {
                    out += c;
                }
        }
    }
    if (cut) {
        out += fmt::format("... ({} bytes)", text.size());
    }
    return out;
}

}  // namespace engine
