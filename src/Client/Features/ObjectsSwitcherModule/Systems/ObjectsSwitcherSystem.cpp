#include "Client/Features/ObjectsSwitcherModule/Systems/ObjectsSwitcherSystem.h"

#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"

namespace Client {

namespace {

void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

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
        SetAllActive(switcher.activeOnInteract, occupied);
        SetAllActive(switcher.inactiveOnInteract, !occupied);
    }
}

}  // namespace Client
