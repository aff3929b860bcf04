#include "Client/Features/ObjectsSwitcherModule/Systems/ObjectsSwitcherSystem.h"

#include "Client/Utils/ExtensionsUi.h"
#include "Engine/Ecs/World.h"

namespace Client {

void ObjectsSwitcherSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _switchers = &world.Filter<ObjectsSwitcher>().End();
    _switcherPool = &world.GetPool<ObjectsSwitcher>();
    _canInteract = &world.GetPool<CanInteract>();
}

void ObjectsSwitcherSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_switchers) {
        ObjectsSwitcher& switcher = _switcherPool->Get(zone);
        const bool occupied = _canInteract->Has(zone);
        // Switched only on a change, so that whatever else shows or hides these objects in
        // between is left alone.
        if (switcher.isInit && switcher.isInteracted == occupied) {
            continue;
        }
        switcher.isInit = true;
        switcher.isInteracted = occupied;
        Extensions::SetAllActive(switcher.activeOnInteract, occupied);
        Extensions::SetAllActive(switcher.inactiveOnInteract, !occupied);
    }
}

}  // namespace Client
