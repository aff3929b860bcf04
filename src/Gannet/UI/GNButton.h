#pragma once
// A button on a screen ("PopUps/Upgrade Player/Close").

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNButton : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
