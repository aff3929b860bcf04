#pragma once
// One group of the UI database: its name, id and screens in order.

#include "Gannet/Core/GNDataGroup.h"
#include "Gannet/UI/GNScreenContainer.h"

#include <vector>

namespace Gannet {

class GNScreenGroupContainer : public GNDataGroup<GNScreenContainer, "screenContainers"> {
public:
    using GNDataGroup::GNDataGroup;

    const std::vector<GNScreenContainer>& ScreenContainers() const { return Items(); }
};

}  // namespace Gannet
