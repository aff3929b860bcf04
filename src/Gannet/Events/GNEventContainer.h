#pragma once
// One event in the events database; its _name is the event's own name, without the group.

#include "Gannet/Core/GNDataItem.h"

namespace Gannet {

class GNEventContainer : public GNDataItem {
public:
    using GNDataItem::GNDataItem;
};

}  // namespace Gannet
