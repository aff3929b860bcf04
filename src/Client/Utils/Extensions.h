#pragma once
// The game's small helpers for UI texts and vectors: amounts with thousand suffixes ("1.5K"),
// times ("12.3s", "2h"), a search in a text being built, the distance seen from above, and
// copies of vectors with one component changed or rounded. The list helpers are in
// ExtensionsLists.h, those of UI widgets and the money label in ExtensionsUi.h.
//
// Numbers are written through GNNumberFormat, whose culture the game leaves at its invariant
// default, so the decimal separator is always ".".

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Client::Extensions {

/// The suffixes of ToFormat: entry i follows a value divided i times by 1000.
inline constexpr std::array<std::string_view, 22> FormatName = {
    "",  "K", "M", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
    "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

/// "0" for 0; otherwise the value in single precision, divided by 1000 while it is at least 1000
/// (one suffix up each time), with at most two decimals and its suffix: 999 -> "999",
/// 1500 -> "1.5K", 1234567 -> "1.23M", 999999 -> "1000K". Negative values keep no suffix.
std::string ToFormat(int num);
/// As above for amounts beyond int; the value is taken in single precision first.
std::string ToFormat(std::int64_t num);

/// "12.3s": the time truncated towards zero to tenths of a second. Throws std::invalid_argument
/// for a time that is not finite or whose tenths do not fit an int.
std::string FormatTime(float time);

/// The time in its largest whole unit: "2h" from an hour on, "59m" from a minute on, else the
/// seconds rounded ("60s" for 59.6). Throws std::invalid_argument for a time that is not finite
/// or does not fit an int of seconds.
std::string FormatTimeToNearestUnit(float time);

/// The first position at or after `startIndex` where `value` occurs in `builder` (the text being
/// built), comparing bytes exactly or, with `ignoreCase`, ASCII letters without case; -1 when
/// there is none (also for a start past the end). Throws std::invalid_argument for an empty
/// `value` or a negative `startIndex`.
int IndexOf(std::string_view builder, std::string_view value, int startIndex, bool ignoreCase);

/// A copy of `v` with one component replaced.
/// The distance between two points seen from above (heights do not count).
inline float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

inline glm::vec3 WithX(glm::vec3 v, float value) {
    v.x = value;
    return v;
}
inline glm::vec3 WithY(glm::vec3 v, float value) {
    v.y = value;
    return v;
}
inline glm::vec3 WithZ(glm::vec3 v, float value) {
    v.z = value;
    return v;
}

/// Each component rounded to `decimalPlaces` decimals (none for 0 or less), ties to even:
/// (1.25, 2.5, -1.5) with 0 places gives (1, 2, -2); 0.25 with 1 place gives 0.2. Throws
/// std::invalid_argument above 38 places, where the scale no longer fits a float.
glm::vec3 Round(const glm::vec3& v, int decimalPlaces);

}  // namespace Client::Extensions
