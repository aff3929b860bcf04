#pragma once
// A screen: a full-screen layer or a pop-up ("PopUps/Upgrade Player").

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNScreen : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
