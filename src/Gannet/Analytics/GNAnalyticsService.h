#pragma once
// The analytics service: the registered providers and the fan-out to them. Bound under
// IGNAnalyticsService by the context root, which registers the logging provider and connects.

#include "Gannet/Analytics/IGNAnalyticsService.h"

#include <memory>
#include <vector>

namespace Gannet {

class GNAnalyticsService : public IGNAnalyticsService {
    GN_TYPE(GNAnalyticsService, IGNAnalyticsService)
public:
    void RegisterProvider(std::shared_ptr<IGNAnalyticsProvider> provider) override;
    void Connect(std::optional<std::string_view> userId) override;
    void SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) override;

private:
    // Calls `call` on each registered provider, skipping null ones.
    template <class Call>
    void ForEachProvider(const Call& call);

    std::vector<std::shared_ptr<IGNAnalyticsProvider>> _analyticsServices;
};

}  // namespace Gannet
