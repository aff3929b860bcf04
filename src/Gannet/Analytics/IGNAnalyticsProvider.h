#pragma once
// An analytics back end plugged into the analytics service.

#include "Gannet/Analytics/GNCustomAnalyticsEvent.h"
#include "Gannet/Core/IGNProvider.h"

#include <optional>
#include <string_view>

namespace Gannet {

class IGNAnalyticsProvider : public virtual IGNProvider {
    GN_TYPE(IGNAnalyticsProvider, IGNProvider)
public:
    /// Opens the back end's session, for `userId` when there is one.
    virtual void Connect(std::optional<std::string_view> userId) = 0;
    /// Reports `event`.
    virtual void SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) = 0;
};

}  // namespace Gannet
