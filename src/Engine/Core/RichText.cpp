// Stripping of the rich-text tags that log lines may carry for the in-game console.

#include "Engine/Core/Log.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Takes '#' and then 3, 4, 6 or 8 hex digits, in either case: "#f80" passes with three digits,
// "#ff880" fails with five. The size test comes first because front() needs a non-empty view.
bool IsHexColor(std::string_view value) {
    if (value.size() < 2 || value.front() != '#') {
        return false;
    }
    const std::string_view digits = value.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return false;
    }
    for (const char c : digits) {
        // The cast matters: a plain char may be negative for bytes above 127, and the cctype
        // functions are undefined for such values.
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Tests letters only, against no list of known colors, so an invented word in a color tag is
// stripped as well.
bool IsColorName(std::string_view value) {
    if (value.empty()) {
        return false;
    }
    for (const char c : value) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// A whole number or a decimal one ("20", "12.5").
bool IsSize(std::string_view value) {
    const size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
    // Digits are needed on both sides of a point, so "12." and ".5" fail. A second point lands in
    // the fraction, where the digit test rejects it: "1.2.3" leaves "2.3".
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) {
        return false;
    }
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                return false;
            }
        }
    }
    return true;
}

// The length of the well-formed tag at the start of `text`, or 0 when there is none.
size_t TagLength(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kPlainTags = {"<b>",  "</b>",     "<i>",
                                                                   "</i>", "</color>", "</size>"};
    for (const std::string_view tag : kPlainTags) {
        if (text.starts_with(tag)) {
            return tag.size();
        }
    }
    const size_t close = text.find('>');
    if (close == std::string_view::npos) {
        return 0;
    }
    constexpr std::string_view kColor = "<color=";
    constexpr std::string_view kSize = "<size=";
    if (text.starts_with(kColor)) {
        // The prefix holds no '>', so `close` lies at or past its end and the subtraction cannot
        // wrap. For "<color=#f80>" `close` is 11, the value is the 4 characters "#f80" and the tag
        // length is 12.
        const std::string_view value = text.substr(kColor.size(), close - kColor.size());
        return IsHexColor(value) || IsColorName(value) ? close + 1 : 0;
    }
    if (text.starts_with(kSize)) {
        const std::string_view value = text.substr(kSize.size(), close - kSize.size());
        return IsSize(value) ? close + 1 : 0;
    }
    return 0;
}

}  // namespace

// Copies the text between tags in one pass. Tags are judged one at a time and never paired, so a
// lone "</b>" goes too.
std::string StripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const size_t open = text.find('<', position);
        if (open == std::string_view::npos) {
            plain.append(text.substr(position));
            break;
        }
        plain.append(text.substr(position, open - position));
        const size_t tagLength = TagLength(text.substr(open));
        if (tagLength == 0) {
            // Only the '<' is kept as text and the search goes on right behind it, so a real tag
            // that follows is still found: "<<b>x" becomes "<x".
            plain.push_back('<');
            position = open + 1;
        } else {
            position = open + tagLength;
        }
    }
    return plain;
}

}  // namespace engine
