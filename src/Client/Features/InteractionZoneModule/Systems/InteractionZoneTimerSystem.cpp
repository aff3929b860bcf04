/*
 * Finishes the admissions that InteractionZoneSystem starts, moving each entity whose wait is over
 * into its zone's admitted set.
 */
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneTimerSystem.h"

#include "Client/Features/InteractionZoneModule/Systems/ZoneDebugLog.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

namespace Client {

void InteractionZoneTimerSystem::Setup(engine::ecs::Systems& systems,
                                       Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _timers = &_world->Filter<InteractionZoneTimer>().End();
    _timerPool = &_world->GetPool<InteractionZoneTimer>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void InteractionZoneTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameDuration = time().deltaTime();
    for (const int timer : *_timers) {
        InteractionZoneTimer& pending = _timerPool->Get(timer);
        pending.Timer -= frameDuration;
        int zone = -1;
        // With a delay of 0.5 and frames of 0.2 seconds, Timer goes 0.3, 0.1, -0.1, so admission
        // comes on the third frame.
        if (!(pending.Timer > 0.0f) && pending.InteractionZonePackedEntity.Unpack(_world, zone)) {
            if (Admit(*_canInteract, zone, pending.InteractingPackedEntity)) {
                LogAdmission(*_world, time().frameCount(), zone, pending.InteractingPackedEntity);
            }
            // Deleted whether or not Admit added anything; otherwise the expired timer would try
            // again every frame and readmit the entity after it left.
            _world->DelEntity(timer);
        }
    }
}

}  // namespace Client
