#pragma once
// Counts never wrap around: a change that would leave its range stops at the edge, so that a
// large gain never turns into a debt (or a large debt into a fortune) in the save. The wallet
// holds any int (taking away more than is owned is the caller's check, and a debt is saved as
// it is); a paid count lives in 0 .. kMaxItemCount.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Client {

inline constexpr int kMaxItemCount = std::numeric_limits<int>::max();

/// `value` held within 0 .. kMaxItemCount. Callers sum in 64 bits (an int count and an int
/// change, or a negated one), which cannot overflow, and clamp the sum here.
constexpr int ClampItemCount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxItemCount));
}

/// `value` held within the range of an int: a wallet count, a difference of counts, a change.
constexpr int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace Client
