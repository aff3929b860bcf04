#pragma once
// Internal to the number formats: the two kinds of numeric pattern. Standard patterns are one
// letter with an optional precision ("F2", "N0", "G"); anything else is a custom pattern of
// digit placeholders and literals ("#,0", "0.##k").

#include "Gannet/Core/GNNumberFormat.h"
#include "Gannet/Core/GNNumberFormatDigits.h"

#include <optional>
#include <string>
#include <string_view>

namespace Gannet::detail {

/// What the digits came from: D takes only whole numbers, and G's default precision differs.
enum class GNNumberKind { Integer, Float, Double };

struct GNStandardPattern {
    char letter;
    int precision;  // -1 when the pattern gives none
};

/// A letter followed by at most two digits, or nothing when `pattern` is custom.
std::optional<GNStandardPattern> ParseStandardPattern(std::string_view pattern);

/// Significant digits to take from a float or double before `pattern` applies.
int FloatingDigitsToKeep(bool singlePrecision, const std::optional<GNStandardPattern>& pattern);

void AppendStandard(std::string& out, GNDecimalDigits number, GNNumberKind kind,
                    GNStandardPattern pattern, const GNNumberCulture& culture);

void AppendCustom(std::string& out, GNDecimalDigits number, std::string_view pattern,
                  const GNNumberCulture& culture);

}  // namespace Gannet::detail
