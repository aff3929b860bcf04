#pragma once
// Reads: live "max" markers (MaxIndicator, TransformRef, Spawned) that are no arrow target yet.
// Writes: makes each a ScreenNotificationArrowTarget unless its stack opted out
// (ignoreNotificationArrow); the mark goes with the marker back to its pool.
// Runs: in the late group, so a marker spawned this frame is pointed at in the same frame.

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class SetMaxIndicatorScreenNotificationArrowTargetSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SetMaxIndicatorScreenNotificationArrowTargetSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = *systems.GetWorld();
        _markers = &world.Filter<MaxIndicator>()
                        .Inc<Gannet::TransformRef>()
                        .Inc<Spawned>()
                        .Exc<ScreenNotificationArrowTarget>()
                        .End();
        _indicators = &world.GetPool<MaxIndicator>();
        _targets = &world.GetPool<ScreenNotificationArrowTarget>();
    }
    void Tick(engine::ecs::Systems& /*systems*/) override {
        for (const int marker : *_markers) {
            if (!_indicators->Get(marker).ignoreNotificationArrow) {
                _targets->Add(marker);
            }
        }
    }

private:
    engine::ecs::Filter* _markers = nullptr;
    engine::ecs::Pool<MaxIndicator>* _indicators = nullptr;
    engine::ecs::Pool<ScreenNotificationArrowTarget>* _targets = nullptr;
};

}  // namespace Client
