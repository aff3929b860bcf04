/*
 * Pairs a parameter's declared type with a variant value and keeps the two in agreement: the
 * constructor and SetParameter both go through RequireMatch, which throws on a mismatch.
 */
#include "Gannet/Analytics/GNAnalyticsParameter.h"

#include "Gannet/Core/GNNumberFormat.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Gannet {
namespace {

// The variant's alternatives are listed in the order of the enumeration.
static_assert(std::is_same_v<std::variant_alternative_t<0, GNAnalyticsValue>, double>);
static_assert(std::is_same_v<std::variant_alternative_t<1, GNAnalyticsValue>, std::int64_t>);
static_assert(std::is_same_v<std::variant_alternative_t<2, GNAnalyticsValue>, std::string>);

void RequireMatch(GNAnalyticsEventParameterTypes type, const GNAnalyticsValue& value,
                  const std::string& name) {
    // The enumerator's number is compared with the variant's index, which is why the assertions
    // above pin the order. Long is 1, so a std::int64_t (index 1) passes and a double (index 0)
    // throws.
    if (value.index() != static_cast<std::size_t>(type)) {
        throw std::invalid_argument("analytics parameter '" + name + "': the value is not a " +
                                    (type == GNAnalyticsEventParameterTypes::Double ? "Double"
                                     : type == GNAnalyticsEventParameterTypes::Long ? "Long"
                                                                                    : "String"));
    }
}

}  // namespace

GNAnalyticsParameter::GNAnalyticsParameter(GNAnalyticsEventParameterTypes type, std::string name,
                                           GNAnalyticsValue value)
    : parameterType(type), parameterName(std::move(name)), parameterValue(std::move(value)) {
    // Checks the members, because the arguments have already been moved from.
    RequireMatch(parameterType, parameterValue, parameterName);
}

std::string GNAnalyticsParameter::ValueText() const {
    return std::visit([](const auto& value) { return GNNumberFormat::Format(GNFormatArg(value)); },
                      parameterValue);
}

void GNAnalyticsParameter::SetParameter(GNAnalyticsEventParameterTypes type,
                                        GNAnalyticsValue value) {
    // Checked before either member is assigned, so a throw cannot leave a new type beside an old
    // value.
    RequireMatch(type, value, parameterName);
    parameterType = type;
    parameterValue = std::move(value);
}

}  // namespace Gannet
