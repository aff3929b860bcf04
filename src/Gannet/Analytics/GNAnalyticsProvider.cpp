/*
 * Turns analytics calls into debug log messages, with a custom event and its parameters gathered
 * into a single message.
 */
#include "Gannet/Analytics/GNAnalyticsProvider.h"

#include "Gannet/Core/GNDebug.h"

#include <string>

namespace Gannet {

void GNAnalyticsProvider::Connect(std::optional<std::string_view>) {
    GNDebug::Log("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>");
}

void GNAnalyticsProvider::SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) {
    // Returns before the text is built, so events cost no string formatting while debugging is
    // off.
    if (!GNDebug::IsDebug()) {
        return;
    }
    std::string text = "[ANALYTICS] - EVENT <color=yellow>" + event.Name() + "</color> SENT";
    for (const GNAnalyticsParameter& parameter : event.AnalyticsParameters()) {
        text += "\n" + parameter.ParameterName() + " - " + parameter.ValueText();
    }
    GNDebug::Log(text);
}

}  // namespace Gannet
