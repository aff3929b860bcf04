#pragma once
// Internal to the number formats: a number as a short run of decimal digits, the form in which
// patterns round and lay out numbers. Floats keep 7 significant digits and doubles 15, so
// 12.345f reads as 12.345 and rounds to 12.35 as a person expects.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Gannet::detail {

/// value = 0.d1 d2 d3 ... x 10^scale, the sign kept apart. No leading or trailing zeros; no
/// digits at all is zero.
class GNDecimalDigits {
public:
    /// Significant digits a float and a double keep before any pattern rounds them.
    static constexpr int kFloatPrecision = 7;
    static constexpr int kDoublePrecision = 15;
    /// Enough for any 64-bit integer and for the 17 digits of a double.
    static constexpr int kMaxDigits = 20;

    static GNDecimalDigits FromInteger(bool negative, std::uint64_t magnitude);
    /// A finite value with `precision` (1 to 17) significant digits, correctly rounded.
    static GNDecimalDigits FromFloating(double value, int precision);

    bool negative() const { return negative_; }
    int scale() const { return scale_; }
    int size() const { return count_; }
    bool IsZero() const { return count_ == 0; }
    /// The digit character at `index`, or '0' past either end.
    char DigitAt(int index) const;

    /// Moves the decimal point `places` to the right (a percent pattern multiplies by 100).
    void ShiftScale(int places);
    /// Keeps the first `keep` digits, rounding half away from zero on the next one; `keep` may be
    /// 0 or below. A number rounded to zero loses its sign.
    void RoundTo(int keep);

private:
    void TrimTrailingZeros();

    std::array<char, kMaxDigits> digits_{};
    int count_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};

}  // namespace Gannet::detail
