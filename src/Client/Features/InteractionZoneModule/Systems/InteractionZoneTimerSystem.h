#pragma once
// Reads: InteractionZoneTimer and the frame clock.
// Writes: lowers each pending admission's Timer by the frame's duration; once it is no longer
// above 0 and its zone still lives, admits the entity into the zone's CanInteract and deletes
// the timer's entity. A timer whose zone is gone waits, doing nothing.
// Runs: in the per-frame group, after the event zones and before the pickup-ignore timer.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZoneTimer.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class InteractionZoneTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InteractionZoneTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<InteractionZoneTimer>* _timerPool = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
