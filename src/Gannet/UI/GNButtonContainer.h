#pragma once
// One button of a screen in the UI database; its _name is the button's own name. The file
// holds no per-button data: this game derives no GNButtonData class.

#include "Gannet/Core/GNDataItem.h"

namespace Gannet {

class GNButtonContainer : public GNDataItem {
public:
    using GNDataItem::GNDataItem;
};

}  // namespace Gannet
