#pragma once
// A toggle on a screen ("Group/Screen/Toggle").

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNToggle : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
