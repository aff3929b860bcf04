#pragma once
// Reads: stacks whose carrier holds them in its arms (Stack, StackAnimateHand).
// Writes: sets the carrier animator's boolean setParameter to whether the stack holds anything.
// Runs: in the late group, after the objects switcher.

#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackAnimation.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class StackAnimateHandSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackAnimateHandSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// The animator was checked once, by its authoring.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _stacks = nullptr;
};

}  // namespace Client
