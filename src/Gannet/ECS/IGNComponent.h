#pragma once
// A typed authoring component: it holds one component value authored in the scene and writes it
// into its object's entity (GNComponent<T>).

#include "Gannet/ECS/IGNEntitySetup.h"

namespace Gannet {

class IGNComponent : public IGNEntitySetup {};

}  // namespace Gannet
