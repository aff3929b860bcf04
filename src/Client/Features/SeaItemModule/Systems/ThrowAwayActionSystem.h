#pragma once
// Reads: sea items to be thrown (ThrowAway, ThrowAwayAction; flight not set up yet).
// Writes: sets up each flight from where the item is now to its throw-back point
// (ThrowAwayMove, WasThrown).
// Runs: in the per-frame group, right after ThrowAwaySystem.

#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Services/SoundService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class ThrowAwayActionSystem final : public Gannet::GNECSSystem {
    GN_TYPE(ThrowAwayActionSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<ThrowAwayActionSystem>& injection) {
        injection.Field(&ThrowAwayActionSystem::_sounds);
    }

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for an item without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    SoundService* _sounds = nullptr;
    engine::ecs::Filter* _triggered = nullptr;
    engine::ecs::Pool<ThrowAway>* _throws = nullptr;
    engine::ecs::Pool<ThrowAwayMove>* _moves = nullptr;
    engine::ecs::Pool<WasThrown>* _thrown = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
