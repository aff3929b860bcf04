#pragma once
// A template the pools hand out instances of ("Items/Cash").

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNPrefab : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
