// Composite formats: text with "{index}" and "{index:pattern}" items.

#include "Gannet/Core/GNNumberFormat.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Gannet {
namespace {

// Bounds the parsed index: from the cap, one more digit gives at most 10,000,009 before it is cut
// back, so the arithmetic cannot wrap.
constexpr std::size_t kIndexCap = 1'000'000;

[[noreturn]] void Malformed(std::string_view format, std::size_t at, const char* what) {
    throw std::invalid_argument("composite format \"" + std::string(format) + "\" at " +
                                std::to_string(at) + ": " + what);
}

}  // namespace

std::string GNNumberFormat::Composite(std::string_view format, std::span<const GNFormatArg> args) {
    std::string out;
    AppendComposite(out, format, args);
    return out;
}

// One pass from left to right, each turn consuming a plain character, a doubled brace or a whole
// item. Output is appended as it goes, so when a later item throws, `out` keeps the text written
// before it.
void GNNumberFormat::AppendComposite(std::string& out, std::string_view format,
                                     std::span<const GNFormatArg> args) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // An item consumes its own closing brace below, so a '}' met here is either half of a pair
        // or stray.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format, i, "'}' without '{' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are taken before items: "{{0}}" writes '{', then '0', then '}', giving
        // "{0}" without touching the arguments.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t itemStart = i++;
        std::size_t index = 0;
        const std::size_t digitsStart = i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            // Capped, so that a long run of digits cannot overflow; it is out of range anyway.
            index = std::min(index * 10 + static_cast<std::size_t>(format[i] - '0'), kIndexCap);
            ++i;
        }
        if (i == digitsStart) {
            Malformed(format, itemStart, "a format item needs an argument index");
        }
        // Spaces may follow the index, as in "{0 :00}", but not precede it.
        while (i < format.size() && format[i] == ' ') {
            ++i;
        }
        if (i < format.size() && format[i] == ',') {
            Malformed(format, itemStart, "alignment in format items is not supported");
        }
        std::string_view pattern;
        if (i < format.size() && format[i] == ':') {
            const std::size_t patternStart = ++i;
            // Either brace ends the pattern, even inside quotes, so a pattern cannot contain one.
            // A '{' then fails the closing check below, while "{0:}" yields an empty pattern and
            // so the general form.
            while (i < format.size() && format[i] != '}' && format[i] != '{') {
                ++i;
            }
            pattern = format.substr(patternStart, i - patternStart);
        }
        if (i >= format.size() || format[i] != '}') {
            Malformed(format, itemStart, "unclosed format item");
        }
        ++i;
        // Checked once the item is complete, so a syntax error is reported ahead of a bad index.
        if (index >= args.size()) {
            Malformed(format, itemStart,
                      ("argument index out of range (" + std::to_string(args.size()) +
                       " arguments given)")
                          .c_str());
        }
        AppendFormatted(out, args[index], pattern);
    }
}

}  // namespace Gannet
