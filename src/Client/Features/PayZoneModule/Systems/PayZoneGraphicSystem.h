#pragma once
// Reads: pay zones with a marking (PayZone, PayZoneGraphic), the pending admissions
// (InteractionZoneTimer), CanInteract, and the marking's tweens.
// Writes: while someone waits to be admitted into the zone, pops the marking up to its
// targetScale over animTime; once nobody waits or stands in it, shrinks it back to 1. Neither
// starts while the marking is already tweening.
// Runs: in the per-frame group, right before PayZoneSystem.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZoneTimer.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class PayZoneGraphicSystem final : public Gannet::GNECSSystem {
    GN_TYPE(PayZoneGraphicSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Some entity is counting down to be admitted into `zone`.
    bool IsWaited(engine::ecs::PackedEntity zone);

    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<PayZoneGraphic>* _graphics = nullptr;
    engine::ecs::Pool<InteractionZoneTimer>* _timerPool = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
