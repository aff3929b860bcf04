#pragma once
// An untyped authoring component: it writes into its object's entity whatever its own Setup
// decides (GNAuthoring).

#include "Gannet/ECS/IGNEntitySetup.h"

namespace Gannet {

class IGNAuthoring : public IGNEntitySetup {};

}  // namespace Gannet
