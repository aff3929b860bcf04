#pragma once
// Analytics as the game sees it: one service that passes every call on to each registered
// provider (back end), in registration order. An error from a provider ends the pass there and
// reaches the caller. Main thread only.

#include "Gannet/Analytics/GNCustomAnalyticsEvent.h"
#include "Gannet/Analytics/IGNAnalyticsProvider.h"
#include "Gannet/Core/IGNService.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Gannet {

class IGNAnalyticsService : public virtual IGNService {
    GN_TYPE(IGNAnalyticsService, IGNService)
public:
    /// Appends `provider`; the same one may be registered twice (it is then called twice),
    /// and a null one is kept but skipped.
    virtual void RegisterProvider(std::shared_ptr<IGNAnalyticsProvider> provider) = 0;
    /// Connects every provider, in order, for `userId` when there is one.
    virtual void Connect(std::optional<std::string_view> userId) = 0;
    /// Sends `event` to every provider, in order.
    virtual void SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) = 0;
};

}  // namespace Gannet
