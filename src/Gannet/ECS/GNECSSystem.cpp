#include "Gannet/ECS/GNECSSystem.h"

#include <stdexcept>

namespace Gannet {

void GNECSSystem::Init(engine::ecs::Systems& systems) {
    IGNContainer* container = systems.GetShared<IGNContainer>();
    if (!container) {
        throw std::logic_error(
            "GNECSSystem: the system group's shared object must be the container");
    }
    container->Inject(this);
    Setup(systems, *container);
}

void GNECSSystem::Run(engine::ecs::Systems& systems) {
    Tick(systems);
}

}  // namespace Gannet
