#pragma once
// One group of the tags database: its name, id and tags in order.

#include "Gannet/Core/GNDataGroup.h"
#include "Gannet/Tags/GNTagContainer.h"

#include <vector>

namespace Gannet {

class GNTagsGroupContainer : public GNDataGroup<GNTagContainer, "_tags"> {
public:
    using GNDataGroup::GNDataGroup;

    const std::vector<GNTagContainer>& Tags() const { return Items(); }
};

}  // namespace Gannet
