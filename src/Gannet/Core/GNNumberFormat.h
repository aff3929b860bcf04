#pragma once
// Number and composite formatting for the texts the game shows and logs. Patterns follow the
// .NET style the game's texts were written in: custom patterns ("0", "00", "#,0", "0.##k"),
// the standard ones F, N, D and G ("F2", "N0"), and composite formats ("{0}", "{1:00}").
// Separators come from a settable culture that stands for the device's number format.
// Main thread only: the culture is process-wide.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Gannet {

/// The symbols numbers are written with.
struct GNNumberCulture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    /// Decimals of "F" and "N" when the pattern gives none.
    int defaultDecimals = 2;
};

/// One value to format: a whole number, a float, a double, a bool or a text. A text is held by
/// reference, so an argument is only good for the call it is passed to.
class GNFormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string_view>;

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) GNFormatArg(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) GNFormatArg(T value)
        : value_(static_cast<std::uint64_t>(value)) {}
    GNFormatArg(float value) : value_(value) {}
    GNFormatArg(double value) : value_(value) {}
    // A template, so that pointers do not turn into bools.
    template <std::same_as<bool> T>
    GNFormatArg(T value) : value_(value) {}
    GNFormatArg(std::string_view text) : value_(text) {}
    GNFormatArg(const std::string& text) : value_(std::string_view(text)) {}
    /// A null pointer is written as the empty text.
    GNFormatArg(const char* text) : value_(text ? std::string_view(text) : std::string_view()) {}
    GNFormatArg(char) = delete;

    const Value& value() const { return value_; }

private:
    Value value_;
};

class GNNumberFormat {
public:
    GNNumberFormat() = delete;

    /// The culture in force; the defaults write 1,234.5.
    static const GNNumberCulture& Culture();
    /// Replaces the culture. Throws std::invalid_argument for an empty decimal separator or
    /// negative sign, or negative default decimals.
    static void SetCulture(GNNumberCulture culture);

    /// `value` written with `pattern`; an empty pattern gives the general form (floats with 7
    /// significant digits, doubles with 15). Bools ("True", "False") and texts ignore the
    /// pattern. Rounding is half away from zero. Throws std::invalid_argument for a pattern this
    /// formatter does not support (sections with ';', exponents, standard letters other than
    /// F, N, D and G, D on a fractional value) or an unclosed quote.
    static std::string Format(const GNFormatArg& value, std::string_view pattern = {});
    /// As Format, appending to `out`.
    static void AppendFormatted(std::string& out, const GNFormatArg& value,
                                std::string_view pattern);

    /// A composite format: "{N}" or "{N:pattern}" items replaced by argument N written with the
    /// pattern; "{{" and "}}" stand for braces. Throws std::invalid_argument for a malformed
    /// item, an alignment (not supported) or an index with no argument.
    static std::string Composite(std::string_view format, std::span<const GNFormatArg> args);
    /// As Composite, appending to `out`: a caller that keeps `out` formats without allocating
    /// once it has room.
    static void AppendComposite(std::string& out, std::string_view format,
                                std::span<const GNFormatArg> args);
    template <class... Args>
    requires(std::constructible_from<GNFormatArg, const Args&>&&...) static std::string
        Composite(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Composite(format, std::span<const GNFormatArg>());
        } else {
            const GNFormatArg list[] = {GNFormatArg(args)...};
            return Composite(format, std::span<const GNFormatArg>(list));
        }
    }
};

}  // namespace Gannet
