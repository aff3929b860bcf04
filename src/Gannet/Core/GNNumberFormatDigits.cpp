/*
 * Keeps a number as significant decimal digits plus a scale, the count of digits before the point:
 * 1234.5 is "12345" with scale 4. The factories fill it, then ShiftScale and RoundTo adjust it
 * before the digits are read. Trailing zeros are trimmed after each conversion or rounding, and
 * zero has no digits, scale 0 and no sign.
 */
#include "Gannet/Core/GNNumberFormatDigits.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Gannet::detail {

GNDecimalDigits GNDecimalDigits::FromInteger(bool negative, std::uint64_t magnitude) {
    GNDecimalDigits number;
    number.negative_ = negative;
    char* const begin = number.digits_.data();
    const auto result = std::to_chars(begin, begin + kMaxDigits, magnitude);
    number.count_ = static_cast<int>(result.ptr - begin);
    // Taken before trimming, so 1200 becomes "12" with scale 4 and keeps its size.
    number.scale_ = number.count_;
    number.TrimTrailingZeros();  // zero itself ends with no digits
    return number;
}

GNDecimalDigits GNDecimalDigits::FromFloating(double value, int precision) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("number format: the value is not finite");
    }
    if (precision < 1 || precision > 17) {
        throw std::invalid_argument("number format: precision must be 1 to 17 digits");
    }
    GNDecimalDigits number;
    // Negative zero also returns here, before the sign is read, and so is written without one.
    if (value == 0.0) {
        return number;
    }
    number.negative_ = std::signbit(value);
    // "d.ddddde+XX": the digits correctly rounded to `precision`, then the exponent.
    fmt::basic_memory_buffer<char, 40> text;
    fmt::format_to(std::back_inserter(text), "{:.{}e}", std::fabs(value), precision - 1);
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            number.digits_[static_cast<std::size_t>(number.count_++)] = *p;
        }
    }
    int exponent = 0;
    const char* exponentStart = p + 1;
    // std::from_chars accepts a minus sign but not a plus.
    if (exponentStart != end && *exponentStart == '+') {
        ++exponentStart;
    }
    std::from_chars(exponentStart, end, exponent);
    // The text has one digit before its point, hence the extra one: 0.05 reads as 5 with exponent
    // -2, giving scale -1.
    number.scale_ = exponent + 1;
    number.TrimTrailingZeros();
    return number;
}

// Positions past the stored digits read as '0', which restores trimmed zeros.
char GNDecimalDigits::DigitAt(int index) const {
    return index >= 0 && index < count_ ? digits_[static_cast<std::size_t>(index)] : '0';
}

void GNDecimalDigits::ShiftScale(int places) {
    if (!IsZero()) {
        scale_ += places;
    }
}

// Keeps the first `keep` digits, rounding half away from zero. For 996 with two kept, the 6 rounds
// up, both nines are dropped, and a new leading 1 raises the scale from 3 to 4, giving 1000. A
// negative `keep` lies left of the first digit, so the result is zero.
void GNDecimalDigits::RoundTo(int keep) {
    if (keep >= count_) {
        return;
    }
    int kept = keep < 0 ? 0 : keep;
    if (keep >= 0 && digits_[static_cast<std::size_t>(keep)] >= '5') {
        // Carry through a run of nines; a carry out of the first digit makes a new leading one.
        while (kept > 0 && digits_[static_cast<std::size_t>(kept - 1)] == '9') {
            --kept;
        }
        if (kept > 0) {
            ++digits_[static_cast<std::size_t>(kept - 1)];
        } else {
            digits_[0] = '1';
            kept = 1;
            ++scale_;
        }
    }
    count_ = kept;
    TrimTrailingZeros();
}

void GNDecimalDigits::TrimTrailingZeros() {
    while (count_ > 0 && digits_[static_cast<std::size_t>(count_ - 1)] == '0') {
        --count_;
    }
    // Clearing the sign makes -0.4 rounded to a whole number print as 0, not -0.
    if (count_ == 0) {
        scale_ = 0;
        negative_ = false;
    }
}

}  // namespace Gannet::detail
