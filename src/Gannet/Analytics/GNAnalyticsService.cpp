#include "Gannet/Analytics/GNAnalyticsService.h"

#include <utility>

namespace Gannet {

template <class Call>
void GNAnalyticsService::ForEachProvider(const Call& call) {
    // By index, holding each provider, so one that registers another (or is the last owner's)
    // stays valid through its own call.
    for (std::size_t i = 0; i < _analyticsServices.size(); ++i) {
        const std::shared_ptr<IGNAnalyticsProvider> provider = _analyticsServices[i];
        if (provider) {
            call(*provider);
        }
    }
}

void GNAnalyticsService::RegisterProvider(std::shared_ptr<IGNAnalyticsProvider> provider) {
    _analyticsServices.push_back(std::move(provider));
}

void GNAnalyticsService::Connect(std::optional<std::string_view> userId) {
    ForEachProvider([userId](IGNAnalyticsProvider& provider) { provider.Connect(userId); });
}

void GNAnalyticsService::SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) {
    ForEachProvider(
        [&event](IGNAnalyticsProvider& provider) { provider.SendCustomAnalyticsEvent(event); });
}

}  // namespace Gannet
