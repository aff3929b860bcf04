// Custom patterns: '0' writes a digit or a zero, '#' writes a digit only when there is one, the
// first '.' places the decimal separator, ',' between integer placeholders groups by thousands
// and right before the point divides by 1000, '%' multiplies by 100; quoted text, a character
// after '\' and every other character are copied as they are.

#include "Gannet/Core/GNNumberFormatPatterns.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace Gannet::detail {
namespace {

constexpr char kLiteral = '\0';

bool StartsExponent(std::string_view pattern, std::size_t i) {
    std::size_t next = i + 1;
    if (next < pattern.size() && (pattern[next] == '+' || pattern[next] == '-')) {
        ++next;
    }
    return next < pattern.size() && pattern[next] == '0';
}

// Calls `visit(symbol, literal)` for each token: symbol is one of "0#.,%" with an empty literal,
// or kLiteral with the text to copy.
template <class Visit>
void ForEachToken(std::string_view pattern, Visit&& visit) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
            case '0':
            case '#':
            case '.':
            case ',':
            case '%':
                visit(c, std::string_view());
                break;
            case '\'':
            case '"': {
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) {
                    throw std::invalid_argument("number format: unclosed quote in pattern \"" +
                                                std::string(pattern) + "\"");
                }
                visit(kLiteral, pattern.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case '\\':
                if (i + 1 == pattern.size()) {
                    throw std::invalid_argument("number format: pattern \"" + std::string(pattern) +
                                                "\" ends with '\\'");
                }
                visit(kLiteral, pattern.substr(++i, 1));
                break;
            case ';':
                throw std::invalid_argument(
                    "number format: sections (';') are not supported in \"" + std::string(pattern) +
                    "\"");
            case 'E':
            case 'e':
                if (StartsExponent(pattern, i)) {
                    throw std::invalid_argument(
                        "number format: exponent patterns are not supported "
                        "in \"" +
                        std::string(pattern) + "\"");
                }
                visit(kLiteral, pattern.substr(i, 1));
                break;
            default:
                visit(kLiteral, pattern.substr(i, 1));
                break;
        }
    }
}

// Where the pattern's placeholders stand, counted in placeholders from the left.
struct PatternLayout {
    int digitCount = 0;       // placeholders in all
    int decimalPos = -1;      // placeholders before the point
    int firstZero = INT_MAX;  // first '0'
    int afterLastZero = 0;    // one past the last '0'
    int scaleAdjust = 0;      // powers of ten from '%' and scaling commas
    bool grouped = false;
};

PatternLayout MeasurePattern(std::string_view pattern) {
    PatternLayout layout;
    int commaPos = -1;
    int commaCount = 0;
    ForEachToken(pattern, [&](char symbol, std::string_view) {
        switch (symbol) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                layout.firstZero = std::min(layout.firstZero, layout.digitCount);
                ++layout.digitCount;
                layout.afterLastZero = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) {
                    layout.decimalPos = layout.digitCount;
                }
                break;
            case ',':
                // Commas in a row scale; a comma with placeholders after it groups.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (commaPos >= 0) {
                        if (commaPos == layout.digitCount) {
                            ++commaCount;
                            break;
                        }
                        layout.grouped = true;
                    }
                    commaPos = layout.digitCount;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            default:
                break;
        }
    });
    if (layout.decimalPos < 0) {
        layout.decimalPos = layout.digitCount;
    }
    if (commaPos >= 0) {
        if (commaPos == layout.decimalPos) {
            layout.scaleAdjust -= commaCount * 3;
        } else {
            layout.grouped = true;
        }
    }
    return layout;
}

}  // namespace

void AppendCustom(std::string& out, GNDecimalDigits number, std::string_view pattern,
                  const GNNumberCulture& culture) {
    const PatternLayout layout = MeasurePattern(pattern);
    number.ShiftScale(layout.scaleAdjust);
    number.RoundTo(number.scale() + layout.digitCount - layout.decimalPos);

    // Integer places (counted down to 1 at the last integer digit) from which '0' must write.
    const int zeroFrom =
        layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    // Decimal places (counted down from 0) to which '0' must write.
    const int zeroTo =
        layout.afterLastZero > layout.decimalPos ? layout.decimalPos - layout.afterLastZero : 0;

    int place = std::max(number.scale(), layout.decimalPos);
    int extraIntegerDigits = number.scale() - layout.decimalPos;
    int next = 0;
    bool pointWritten = false;
    if (number.negative()) {
        out += culture.negativeSign;
    }
    auto writeDigit = [&](char digit) {
        out += digit;
        if (layout.grouped && place > 1 && (place - 1) % 3 == 0) {
            out += culture.groupSeparator;
        }
    };
    ForEachToken(pattern, [&](char symbol, std::string_view literal) {
        // Integer digits beyond the placeholders all go at the first placeholder.
        if (extraIntegerDigits > 0 && (symbol == '#' || symbol == '0' || symbol == '.')) {
            for (; extraIntegerDigits > 0; --extraIntegerDigits, --place) {
                writeDigit(number.DigitAt(next++));
            }
        }
        switch (symbol) {
            case '#':
            case '0': {
                char digit = kLiteral;
                if (extraIntegerDigits < 0) {
                    // A placeholder left of the number's first digit.
                    ++extraIntegerDigits;
                    if (place <= zeroFrom) {
                        digit = '0';
                    }
                } else if (next < number.size()) {
                    digit = number.DigitAt(next++);
                } else if (place > zeroTo) {
                    digit = '0';
                }
                if (digit != kLiteral) {
                    writeDigit(digit);
                }
                --place;
                break;
            }
            case '.':
                // The point is written once, and only when decimals follow it.
                if (place == 0 && !pointWritten &&
                    (zeroTo < 0 ||
                     (layout.decimalPos < layout.digitCount && next < number.size()))) {
                    out += culture.decimalSeparator;
                    pointWritten = true;
                }
                break;
            case ',':
                break;
            case '%':
                out += culture.percentSymbol;
                break;
            default:
                out += literal;
                break;
        }
    });
}

}  // namespace Gannet::detail
