#pragma once
// One tag in the tags database; its _name is the tag's own name, without the group.

#include "Gannet/Core/GNDataItem.h"

namespace Gannet {

class GNTagContainer : public GNDataItem {
public:
    using GNDataItem::GNDataItem;
};

}  // namespace Gannet
