// Standard patterns: F (fixed decimals), N (fixed with group separators), D (whole numbers
// padded with zeros) and G (general: the shortest of fixed and exponent forms).

#include "Gannet/Core/GNNumberFormatPatterns.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Gannet::detail {
namespace {

// Precisions above these take the extra digits a float or double can still tell apart.
constexpr int kFloatMaxPrecision = 9;
constexpr int kDoubleMaxPrecision = 17;

// The scale is the count of digits before the point, so a value below 1 prints a single 0. DigitAt
// supplies zeros past the stored digits: 1200 is held as 12 with scale 4 and still prints in full.
void AppendIntegerPart(std::string& out, const GNDecimalDigits& number, bool grouped,
                       const GNNumberCulture& culture) {
    const int integerDigits = number.scale();
    if (integerDigits <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < integerDigits; ++i) {
        out += number.DigitAt(i);
        // In 1234567 this is 6 after the 1 and 3 after the 4, which gives 1,234,567 with a comma;
        // the check for 0 keeps a separator off the end.
        const int remaining = integerDigits - 1 - i;
        if (grouped && remaining > 0 && remaining % 3 == 0) {
            out += culture.groupSeparator;
        }
    }
}

void AppendFixed(std::string& out, GNDecimalDigits number, int decimals, bool grouped,
                 const GNNumberCulture& culture) {
    // Rounding must precede the reads of sign and scale because it can change both: -0.001 with
    // two decimals loses its sign, and 9.96 with one decimal carries to scale 2 and prints 10.0.
    number.RoundTo(number.scale() + decimals);
    if (number.negative()) {
        out += culture.negativeSign;
    }
    AppendIntegerPart(out, number, grouped, culture);
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            // For 0.05 the scale is -1, so the first index is -1 and DigitAt returns the 0 that
            // stands before the 5.
            out += number.DigitAt(number.scale() + i);
        }
    }
}

void AppendWholeNumber(std::string& out, const GNDecimalDigits& number, int minimumDigits,
                       const GNNumberCulture& culture) {
    if (number.negative()) {
        out += culture.negativeSign;
    }
    const int digits = std::max(number.scale(), 0);
    // The sign does not count towards the width: -42 with D5 gives -00042. A missing precision
    // arrives as -1 and adds no padding.
    out.append(static_cast<std::size_t>(std::max(minimumDigits - digits, 0)), '0');
    if (digits == 0 && minimumDigits <= 0) {
        out += '0';
    }
    for (int i = 0; i < digits; ++i) {
        out += number.DigitAt(i);
    }
}

void AppendExponent(std::string& out, int exponent, char marker, const GNNumberCulture& culture) {
    out += marker;
    if (exponent < 0) {
        out += culture.negativeSign;
        exponent = -exponent;
    } else {
        out += '+';
    }
    // Pads the exponent to two digits, so 5 is written as +05, while 100 keeps its three.
    if (exponent < 10) {
        out += '0';
    }
    out += std::to_string(exponent);
}

void AppendGeneral(std::string& out, GNDecimalDigits number, GNNumberKind kind, int precision,
                   char marker, const GNNumberCulture& culture) {
    // Both a missing precision (-1) and G0 take the default. An integer's default is its own digit
    // count, so plain G neither rounds it nor gives it an exponent.
    if (precision <= 0) {
        switch (kind) {
            case GNNumberKind::Integer:
                precision = std::max(number.scale(), 1);
                break;
            case GNNumberKind::Float:
                precision = GNDecimalDigits::kFloatPrecision;
                break;
            case GNNumberKind::Double:
                precision = GNDecimalDigits::kDoublePrecision;
                break;
        }
    }
    // Round before choosing the form, since a carry can raise the scale: 999.9 with G3 becomes 1
    // with scale 4, which exceeds 3 and prints 1E+03. At the small end 0.0001 (scale -3) stays
    // fixed and 0.00001 turns into 1E-05.
    number.RoundTo(precision);
    const bool scientific = number.scale() > precision || number.scale() < -3;
    int pointPosition = scientific ? 1 : number.scale();
    if (number.negative()) {
        out += culture.negativeSign;
    }
    int next = 0;
    if (pointPosition > 0) {
        for (; pointPosition > 0; --pointPosition) {
            out += number.DigitAt(next++);
        }
    } else {
        out += '0';
    }
    // Whole results get no separator. For 0.0012 the position is -2, so two zeros go in before the
    // digits 12.
    if (next < number.size() || pointPosition < 0) {
        out += culture.decimalSeparator;
        for (; pointPosition < 0; ++pointPosition) {
            out += '0';
        }
        while (next < number.size()) {
            out += number.DigitAt(next++);
        }
    }
    if (scientific) {
        AppendExponent(out, number.scale() - 1, marker, culture);
    }
}

}  // namespace

std::optional<GNStandardPattern> ParseStandardPattern(std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3 ||
        !std::isalpha(static_cast<unsigned char>(pattern[0]))) {
        return std::nullopt;
    }
    // Starts at 0 when digits follow, so that F12 accumulates 1 and then 12; -1 remains only for a
    // bare letter.
    int precision = pattern.size() == 1 ? -1 : 0;
    for (const char c : pattern.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
    }
    return GNStandardPattern{pattern[0], precision};
}

// Only G can ask for more than the usual digits: G9 on a float keeps 9 and G20 on a double is
// capped at 17. A smaller request such as G3 still takes the usual count here, and AppendGeneral
// rounds it later.
int FloatingDigitsToKeep(bool singlePrecision, const std::optional<GNStandardPattern>& pattern) {
    const bool general = pattern && (pattern->letter == 'G' || pattern->letter == 'g');
    const int asked = general ? pattern->precision : 0;
    const int usual =
        singlePrecision ? GNDecimalDigits::kFloatPrecision : GNDecimalDigits::kDoublePrecision;
    const int most = singlePrecision ? kFloatMaxPrecision : kDoubleMaxPrecision;
    return asked > usual ? std::min(asked, most) : usual;
}

void AppendStandard(std::string& out, GNDecimalDigits number, GNNumberKind kind,
                    GNStandardPattern pattern, const GNNumberCulture& culture) {
    // Only F and N use the culture's default; D and G receive the raw precision, where -1 means
    // none was given.
    const int decimals = pattern.precision < 0 ? culture.defaultDecimals : pattern.precision;
    switch (pattern.letter) {
        case 'F':
        case 'f':
            AppendFixed(out, number, decimals, false, culture);
            return;
        case 'N':
        case 'n':
            AppendFixed(out, number, decimals, true, culture);
            return;
        case 'D':
        case 'd':
            if (kind != GNNumberKind::Integer) {
                throw std::invalid_argument("number format: pattern 'D' needs a whole number");
            }
            AppendWholeNumber(out, number, pattern.precision, culture);
            return;
        case 'G':
        case 'g':
            AppendGeneral(out, number, kind, pattern.precision, pattern.letter == 'g' ? 'e' : 'E',
                          culture);
            return;
        default:
            // The parser accepts any letter, so an unsupported one such as X ends here instead of
            // being read as a custom pattern.
            throw std::invalid_argument(
                std::string("number format: unsupported standard pattern '") + pattern.letter +
                "'");
    }
}

}  // namespace Gannet::detail
