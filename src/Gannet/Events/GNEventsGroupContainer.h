#pragma once
// One group of the events database: its name, id and events in order. The key and property
// keep the spelling "Contianers" that the database files use.

#include "Gannet/Core/GNDataGroup.h"
#include "Gannet/Events/GNEventContainer.h"

#include <vector>

namespace Gannet {

class GNEventsGroupContainer : public GNDataGroup<GNEventContainer, "eventContianers"> {
public:
    using GNDataGroup::GNDataGroup;

    const std::vector<GNEventContainer>& EventContianers() const { return Items(); }
};

}  // namespace Gannet
