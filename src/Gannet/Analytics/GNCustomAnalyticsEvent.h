#pragma once
// The base of custom analytics events: each event class names itself and lists its parameters.

#include "Gannet/Analytics/GNAnalyticsParameter.h"

#include <span>
#include <string>

namespace Gannet {

class GNCustomAnalyticsEvent {
public:
    virtual ~GNCustomAnalyticsEvent() = default;

    /// The event's name as the back ends see it.
    virtual std::string Name() const = 0;
    /// The parameters, in the order they are reported.
    virtual std::span<const GNAnalyticsParameter> AnalyticsParameters() const = 0;
};

}  // namespace Gannet
