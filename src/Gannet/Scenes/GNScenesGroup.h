#pragma once
// A group of scenes ("Levels"); its name is the bare group name.

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNScenesGroup : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
