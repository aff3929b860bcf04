#pragma once
// What the collectors and cleaners collect, as the work systems and the worker tasks see it: items
// out in the level (Spawned; copies idle in their pools are not) that no stack has claimed
// (PickupAction), accepted (WasPickup) or holds (InStack).

#include "Client/Features/StackModule/Components/Stack.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

namespace Client {

/// Trash that visitors threw down for the cleaners and that nobody has taken or carries.
engine::ecs::Filter& PickableTrash(engine::ecs::World& world);
/// Loungers released from their points, lying free on the sand.
engine::ecs::Filter& PickableLoungers(engine::ecs::World& world);

/// Whether `stack` holds a live item that has `kinds`' component.
template <class Kind>
bool Carries(const engine::ecs::World& world, const Stack& stack,
             const engine::ecs::Pool<Kind>& kinds) {
    for (const std::vector<StackContent>& column : stack.StacksContent) {
        for (const StackContent& entry : column) {
            int item = 0;
            if (entry.StackObject.Unpack(&world, item) && kinds.Has(item)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Client
