/*
 * Turns the engine's init and run callbacks into injection, Setup and Tick for the derived system,
 * and gives it the frame clock of the context root.
 */
#include "Gannet/ECS/GNECSSystem.h"

#include "Gannet/Core/GNContextRoot.h"

#include <stdexcept>

namespace Gannet {

void GNECSSystem::Init(engine::ecs::Systems& systems) {
    IGNContainer* container = systems.GetShared<IGNContainer>();
    if (!container) {
        throw std::logic_error(
            "GNECSSystem: the system group's shared object must be the container");
    }
    // Injection comes first, so that Setup can already use the injected members.
    container->Inject(this);
    Setup(systems, *container);
}

const engine::Time& GNECSSystem::time() const {
    const engine::Time* clock = GNContextRoot::Clock();
    if (!clock) {
        throw std::logic_error("GNECSSystem: there is no frame clock before a context root");
    }
    return *clock;
}

void GNECSSystem::Run(engine::ecs::Systems& systems) {
    Tick(systems);
}

}  // namespace Gannet
