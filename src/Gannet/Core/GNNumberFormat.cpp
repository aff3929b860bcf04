/*
 * Turns one typed value into text. AppendFormatted branches on the type held by the argument:
 * bools and texts are written directly, while numbers are reduced to decimal digits that
 * AppendNumber passes to the standard or the custom pattern writer. The separators and signs come
 * from one process-wide culture, which SetCulture replaces after checking it.
 */
#include "Gannet/Core/GNNumberFormat.h"

#include "Gannet/Core/GNNumberFormatPatterns.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Gannet {
namespace {

// A function-local static is built on first use, so formatting also works during the start-up of
// other static objects.
GNNumberCulture& CurrentCulture() {
    static GNNumberCulture culture;
    return culture;
}

void AppendNumber(std::string& out, detail::GNDecimalDigits number, detail::GNNumberKind kind,
                  std::string_view pattern,
                  const std::optional<detail::GNStandardPattern>& standard,
                  const GNNumberCulture& culture) {
    // Tested first, so an empty pattern means 'G' with no precision given (-1) whatever `standard`
    // holds.
    if (pattern.empty()) {
        AppendStandard(out, number, kind, {'G', -1}, culture);
    } else if (standard) {
        AppendStandard(out, number, kind, *standard, culture);
    } else {
        AppendCustom(out, number, pattern, culture);
    }
}

template <class Floating>
void AppendFloating(std::string& out, Floating value, std::string_view pattern,
                    const GNNumberCulture& culture) {
    // NaN and infinities must leave here, because FromFloating throws for them. Their pattern is
    // never parsed, so a bad one goes unreported.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        if (value < 0) {
            out += culture.negativeSign;
        }
        out += "Infinity";
        return;
    }
    constexpr bool single = std::is_same_v<Floating, float>;
    const auto standard = detail::ParseStandardPattern(pattern);
    // How many digits survive depends on both the source type and the pattern, so the standard
    // pattern is parsed before the conversion. A float widens to double exactly.
    const auto number =
        detail::GNDecimalDigits::FromFloating(value, FloatingDigitsToKeep(single, standard));
    AppendNumber(out, number, single ? detail::GNNumberKind::Float : detail::GNNumberKind::Double,
                 pattern, standard, culture);
}

}  // namespace

const GNNumberCulture& GNNumberFormat::Culture() {
    return CurrentCulture();
}

void GNNumberFormat::SetCulture(GNNumberCulture culture) {
    if (culture.decimalSeparator.empty()) {
        throw std::invalid_argument("GNNumberFormat::SetCulture: the decimal separator is empty");
    }
    if (culture.negativeSign.empty()) {
        throw std::invalid_argument("GNNumberFormat::SetCulture: the negative sign is empty");
    }
    if (culture.defaultDecimals < 0) {
        throw std::invalid_argument("GNNumberFormat::SetCulture: negative default decimals");
    }
    // Assigned only after every check, so a rejected culture leaves the old one in force. The
    // object itself stays the same, so references obtained from Culture() see the new symbols.
    CurrentCulture() = std::move(culture);
}

std::string GNNumberFormat::Format(const GNFormatArg& value, std::string_view pattern) {
    std::string out;
    AppendFormatted(out, value, pattern);
    return out;
}

void GNNumberFormat::AppendFormatted(std::string& out, const GNFormatArg& value,
                                     std::string_view pattern) {
    const GNNumberCulture& culture = CurrentCulture();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out += v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                out += v;
            } else if constexpr (std::is_floating_point_v<T>) {
                AppendFloating(out, v, pattern, culture);
            } else {
                // False for every unsigned value. For the smallest int64 the cast gives 2^63, and
                // 0 minus that wraps to 2^63 again, the exact magnitude, where negating the signed
                // value would overflow.
                const bool negative = v < 0;
                // Negated as unsigned, so the most negative value stays exact.
                const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v)
                                                : static_cast<std::uint64_t>(v);
                AppendNumber(out, detail::GNDecimalDigits::FromInteger(negative, magnitude),
                             detail::GNNumberKind::Integer, pattern,
                             detail::ParseStandardPattern(pattern), culture);
            }
        },
        value.value());
}

}  // namespace Gannet
