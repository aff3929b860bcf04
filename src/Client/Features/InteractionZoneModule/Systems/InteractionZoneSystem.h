#pragma once
// Reads: InteractionZone with this fixed step's GNTrigger3D_Enter and GNTrigger3D_Exit, the
// entering entities' TagRef, and the pending admissions (InteractionZoneTimer).
// Writes: for each accepted entity that enters (alive, tagged, its tags matching the zone's),
// a new entity with an InteractionZoneTimer of the zone's delay, unless the entity is already
// admitted or waiting; for each accepted entity that leaves, takes it out of CanInteract
// (removing CanInteract once none is left) and deletes its pending admission.
// Runs: in the fixed-step group, after the simple zones, where the trigger events are seen.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZoneTimer.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"
#include "Gannet/Tags/TagRef.h"

namespace Client {

class InteractionZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InteractionZoneSystem, GNECSSystem)
public:
    /// Whether an admission of `entity` into `zone` is pending (handles compared by id and
    /// generation); `timerEntity` is the pending admission's entity, or -1 when there is none.
    bool HasTimerWithInteracting(engine::ecs::PackedEntity zone, engine::ecs::PackedEntity entity,
                                 int& timerEntity);

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The live entity of `handle` if it carries tags that `zone` accepts, else -1.
    int AcceptedEntity(const InteractionZone& zone, engine::ecs::PackedEntity handle) const;
    void OnEnter(int zone, const Gannet::GNPackedEntitySet& entered);
    void OnExit(int zone, const Gannet::GNPackedEntitySet& left);

    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<InteractionZone>* _interactionZones = nullptr;
    engine::ecs::Pool<InteractionZoneTimer>* _timerPool = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Exit>* _exits = nullptr;
    engine::ecs::Pool<Gannet::TagRef>* _tags = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
