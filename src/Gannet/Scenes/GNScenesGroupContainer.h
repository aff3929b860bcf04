#pragma once
// One group of the scenes database: its name, id and scenes in order.

#include "Gannet/Core/GNDataGroup.h"
#include "Gannet/Scenes/GNSceneContainer.h"

#include <vector>

namespace Gannet {

class GNScenesGroupContainer : public GNDataGroup<GNSceneContainer, "_scenes"> {
public:
    using GNDataGroup::GNDataGroup;

    const std::vector<GNSceneContainer>& Scenes() const { return Items(); }
};

}  // namespace Gannet
