#pragma once
// One group of the pools database: its name, id and templates in order.

#include "Gannet/Core/GNDataGroup.h"
#include "Gannet/Pools/GNPrefabContainer.h"

#include <vector>

namespace Gannet {

class GNPrefabsGroupContainer : public GNDataGroup<GNPrefabContainer, "_prefabContainers"> {
public:
    using GNDataGroup::GNDataGroup;

    const std::vector<GNPrefabContainer>& PrefabContainers() const { return Items(); }
};

}  // namespace Gannet
