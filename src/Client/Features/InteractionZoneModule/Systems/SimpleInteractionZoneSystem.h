#pragma once
// Reads: SimpleInteractionZone with this fixed step's GNTrigger3D_Enter and GNTrigger3D_Exit.
// Writes: admits every entering entity into the zone's CanInteract at once (no tag test, no
// delay); takes out every leaving one, removing CanInteract once none is left.
// Runs: in the fixed-step group, after the stack pickup action, where the trigger events are
// seen.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Client {

class SimpleInteractionZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SimpleInteractionZoneSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Exit>* _exits = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
