#pragma once
// A level scene the scenes service loads ("Levels/Level 1").

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNScene : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
