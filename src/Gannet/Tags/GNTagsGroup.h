#pragma once
// A group of tags ("Items", "Workers"); its name is the bare group name.

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNTagsGroup : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
