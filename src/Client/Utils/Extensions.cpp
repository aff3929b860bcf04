/*
 * Turns amounts and times into short texts, searches text and rounds vectors. Both time formatters
 * go through TruncateToInt, which refuses a time that no int can hold, and the int overload of
 * ToFormat widens its amount and hands it to the 64-bit one. Nothing is kept between calls.
 */
#include "Client/Utils/Extensions.h"

#include "Gannet/Core/GNNumberFormat.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace Client::Extensions {
namespace {

using Gannet::GNNumberFormat;

// Beyond this many places 10^places is no longer a finite float.
constexpr int kMaxDecimalPlaces = 38;

// `value` truncated towards zero, refused where no int holds it (the cast would be undefined).
int TruncateToInt(float value, const char* what) {
    const float truncated = std::trunc(value);
    // INT_MAX as a float rounds up to 2147483648, one more than an int holds, so the upper test
    // needs >=. INT_MIN is exact as a float and is itself allowed.
    if (!std::isfinite(truncated) || truncated < static_cast<float>(INT_MIN) ||
        truncated >= static_cast<float>(INT_MAX)) {
        throw std::invalid_argument(std::string(what) + ": the time does not fit a whole number");
    }
    return static_cast<int>(truncated);
}

// The casts matter where char is signed: std::tolower is undefined for negative values other than
// EOF.
bool SameLetterIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::string ToFormat(int num) {
    return ToFormat(static_cast<std::int64_t>(num));
}

std::string ToFormat(std::int64_t num) {
    // "#.##" would write 0 as an empty text.
    if (num == 0) {
        return "0";
    }
    auto value = static_cast<float>(num);
    std::size_t suffix = 0;
    // 1234567 is divided twice and ends near 1.23 with suffix 2, "M". The bound on suffix stops at
    // the last entry, whose value may stay above 1000.
    while (value >= 1000.0f && suffix + 1 < FormatName.size()) {
        value /= 1000.0f;
        ++suffix;
    }
    return GNNumberFormat::Composite("{0:#.##}{1}", value, FormatName[suffix]);
}

std::string FormatTime(float time) {
    // Through an int, so that -0.05 gives "0s" and not "-0s".
    const float tenths = static_cast<float>(TruncateToInt(time * 10.0f, "FormatTime")) / 10.0f;
    return GNNumberFormat::Composite("{0}s", tenths);
}

std::string FormatTimeToNearestUnit(float time) {
    const int seconds = TruncateToInt(time, "FormatTimeToNearestUnit");
    // Whole division drops the rest, so 7199 seconds give "1h".
    if (seconds >= 3600) {
        return GNNumberFormat::Composite("{0:0}h", seconds / 3600);
    }
    if (seconds >= 60) {
        return GNNumberFormat::Composite("{0:0}m", seconds / 60);
    }
    // The unit was chosen from the truncated seconds, but the untruncated time is written, so 59.6
    // misses the minute test as 59 and is then rounded by the format.
    return GNNumberFormat::Composite("{0:0}s", time);
}

int IndexOf(std::string_view builder, std::string_view value, int startIndex, bool ignoreCase) {
    if (value.empty()) {
        throw std::invalid_argument("IndexOf: the value to find is empty");
    }
    if (startIndex < 0) {
        throw std::invalid_argument("IndexOf: the start index is negative");
    }
    // Must come before the iterator is advanced, which may not pass the end; it also answers for
    // an empty text.
    if (static_cast<std::size_t>(startIndex) >= builder.size()) {
        return -1;
    }
    const auto from = builder.begin() + startIndex;
    const auto found = ignoreCase ? std::search(from, builder.end(), value.begin(), value.end(),
                                                SameLetterIgnoringCase)
                                  : std::search(from, builder.end(), value.begin(), value.end());
    // Counted from the start of the text, not from startIndex: "ab" in "abab" from 1 gives 2.
    return found == builder.end() ? -1 : static_cast<int>(found - builder.begin());
}

glm::vec3 Round(const glm::vec3& v, int decimalPlaces) {
    if (decimalPlaces > kMaxDecimalPlaces) {
        throw std::invalid_argument("Round: more decimal places than a float holds");
    }
    float multiplier = 1.0f;
    for (int i = 0; i < decimalPlaces; ++i) {
        multiplier *= 10.0f;
    }
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const auto round = [multiplier](float component) {
        // With two places 0.125 scales to 12.5, goes to the even 12 and comes back as 0.12.
        return std::nearbyint(component * multiplier) / multiplier;
    };
    return {round(v.x), round(v.y), round(v.z)};
}

}  // namespace Client::Extensions
