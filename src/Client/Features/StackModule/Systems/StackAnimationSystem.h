#pragma once
// Reads: swaying stacks (Stack, StackAnimation, with the carrier's Velocity and the stack's
// TransformRef), their resting items and the frame clock.
// Writes: eases each resting item's local x and z towards a lean along the stack's velocity, in
// its own axes, that grows with the item's height in its column; at rest the items drift back
// over their anchors.
// Runs: in the per-frame group, right after StackMoveSystem; a stack re-laid by StackUpdateSystem
// afterwards shows no sway that frame.

#include "Client/ECS/Components/Movement.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackAnimation.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class StackAnimationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackAnimationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a stack or item without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _stacks = nullptr;
    engine::ecs::Pool<Stack>* _stackPool = nullptr;
    engine::ecs::Pool<StackAnimation>* _animations = nullptr;
    engine::ecs::Pool<Velocity>* _velocities = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<InStack>* _inStacks = nullptr;
};

}  // namespace Client
