#pragma once
// One named, typed value of a custom analytics event.

#include "Gannet/Analytics/GNAnalyticsEventParameterTypes.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Gannet {

/// A parameter's value: a Double, a Long or a String.
using GNAnalyticsValue = std::variant<double, std::int64_t, std::string>;

class GNAnalyticsParameter {
public:
    /// Throws std::invalid_argument when `value` is not of `type`.
    GNAnalyticsParameter(GNAnalyticsEventParameterTypes type, std::string name,
                         GNAnalyticsValue value);

    GNAnalyticsEventParameterTypes ParameterType() const { return parameterType; }
    const std::string& ParameterName() const { return parameterName; }
    const GNAnalyticsValue& ParameterValue() const { return parameterValue; }
    /// The value as text: doubles in their general form ("2.5"), longs as whole numbers.
    std::string ValueText() const;

    /// Replaces the type and the value, keeping the name. Throws std::invalid_argument when
    /// `value` is not of `type`; the parameter then stays as it was.
    void SetParameter(GNAnalyticsEventParameterTypes type, GNAnalyticsValue value);

private:
    GNAnalyticsEventParameterTypes parameterType;
    std::string parameterName;
    GNAnalyticsValue parameterValue;
};

}  // namespace Gannet
