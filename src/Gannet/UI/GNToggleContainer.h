#pragma once
// One toggle of a screen in the UI database; its _name is the toggle's own name.

#include "Gannet/Core/GNDataItem.h"

namespace Gannet {

class GNToggleContainer : public GNDataItem {
public:
    using GNDataItem::GNDataItem;
};

}  // namespace Gannet
