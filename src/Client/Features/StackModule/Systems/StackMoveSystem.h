#pragma once
// Reads: flying items (StackMove, PickupAction, Spawned; not InStack), their transforms, tags and
// the frame clock.
// Writes: moves each item in world space towards its column anchor plus its offset (plus the
// flight curve's height), turning it towards the anchor's rotation; on landing parents it to the
// anchor at its offset, adds InStack, removes StackMove, makes a StackAddItem request when the
// item credits the wallet and adds Destroy when it is consumed. PickupAction stays.
// Runs: in the per-frame group, right after StackPickupSystem.

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/StackAddItem.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Tags/TagRef.h"

namespace Client {

class StackMoveSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackMoveSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a flight without a transform or anchor.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Land(int item, engine::Transform& transform, const StackMove& move);

    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _flights = nullptr;
    engine::ecs::Pool<StackMove>* _moves = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Gannet::TagRef>* _tags = nullptr;
    engine::ecs::Pool<InStack>* _inStacks = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
    engine::ecs::Pool<StackAddItem>* _addItems = nullptr;
};

}  // namespace Client
