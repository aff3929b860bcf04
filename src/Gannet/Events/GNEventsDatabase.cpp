/*
 * Offers the event groups to two consumers: Generate appends a GNEvents table of GNEvent constants
 * to the caller's list, and DescribeFields adds the groups after the base database's fields.
 */
#include "Gannet/Events/GNEventsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

void GNEventsDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    GNGenerationData events{"GNEvents", {"#include \"Gannet/Events/GNEvent.h\""}, "GNEvent", {}};
    GNAppendGroupItems(events.Properties, eventsGroupContainers);
    generationData.push_back(std::move(events));
}

void GNEventsDatabase::DescribeFields(GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("eventsGroupContainers", eventsGroupContainers);
}

}  // namespace Gannet
