#pragma once
// The framework's analytics provider: writes what it receives to the debug log, so it is
// silent unless the debug flag is on.

#include "Gannet/Analytics/IGNAnalyticsProvider.h"

namespace Gannet {

class GNAnalyticsProvider : public IGNAnalyticsProvider {
    GN_TYPE(GNAnalyticsProvider, IGNAnalyticsProvider)
public:
    /// Logs the connection; the user id is not used.
    void Connect(std::optional<std::string_view> userId) override;
    /// Logs one line: the event's name, then "\n<name> - <value>" for each parameter.
    void SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) override;
};

}  // namespace Gannet
