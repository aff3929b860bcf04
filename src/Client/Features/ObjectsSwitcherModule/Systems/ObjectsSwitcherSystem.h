#pragma once
// Reads: ObjectsSwitcher, and whether its zone is occupied (CanInteract on the same entity).
// Writes: on its first pass sets every listed object to the zone's state, after that switches
// them only when the zone's state changes: activeOnInteract shown and inactiveOnInteract hidden
// while occupied, the other way round while empty.
// Runs: in the late group, after every admission and departure of the frame, before the hands'
// animators.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/ObjectsSwitcherModule/Components/ObjectsSwitcher.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class ObjectsSwitcherSystem final : public Gannet::GNECSSystem {
    GN_TYPE(ObjectsSwitcherSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _switchers = nullptr;
    engine::ecs::Pool<ObjectsSwitcher>* _switcherPool = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
