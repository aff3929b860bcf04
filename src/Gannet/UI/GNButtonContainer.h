#pragma once
// One button of a screen in the UI database; its _name is the button's own name.

#include "Gannet/Core/GNDataItem.h"
#include "Gannet/UI/GNButtonData.h"

#include <memory>

namespace Gannet {

class GNButtonContainer : public GNDataItem {
public:
    using GNDataItem::GNDataItem;

    /// The button's data. Files carry none (this game derives no GNButtonData class), so only
    /// code that builds a database sets it.
    std::shared_ptr<GNButtonData> buttonData;
};

}  // namespace Gannet
