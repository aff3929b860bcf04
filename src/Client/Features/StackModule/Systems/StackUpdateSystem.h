#pragma once
// Reads: every Stack, the items of its columns (their StackMove, InStack and bounds) and the
// StackUpdate mark.
// Writes: re-lays a stack that is marked or has an item in flight: each column from its anchor
// upwards, every live item centred over the anchor and flush with the live one below; resting
// items are moved there, flying ones re-aimed. Gaps left by removed items close.
// Runs: in the per-frame group, right after StackAnimationSystem.

#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class StackUpdateSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackUpdateSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a resting item without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    bool HasFlight(const Stack& stack) const;
    void Relay(const std::vector<StackContent>& column);
    float HalfHeight(int item) const;

    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _stacks = nullptr;
    engine::ecs::Pool<Stack>* _stackPool = nullptr;
    engine::ecs::Pool<StackUpdate>* _marks = nullptr;
    engine::ecs::Pool<StackMove>* _moves = nullptr;
    engine::ecs::Pool<InStack>* _inStacks = nullptr;
    engine::ecs::Pool<BoundsRef>* _bounds = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
