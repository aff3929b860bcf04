/*
 * Defines which trash and loungers are free to collect, as filters that drop an item as soon as a
 * stack claims it.
 */
#include "Client/Features/WorkerModule/Pickables.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"

namespace Client {

// Both Thrown and CanBePickedUpByBot are required, so trash from strolling visitors, thrown
// without the second mark, stays out.
engine::ecs::Filter& PickableTrash(engine::ecs::World& world) {
    return world.Filter<Trash>()
        .Inc<Pickup>()
        .Inc<Spawned>()
        .Inc<Thrown>()
        .Inc<CanBePickedUpByBot>()
        .Exc<NotPickable>()
        .Exc<WasPickup>()
        .Exc<InStack>()
        .Exc<PickupAction>()
        .End();
}

// A lounger enters once SetDirtyAsPickableSystem takes NotPickable off, provided the other
// conditions hold.
engine::ecs::Filter& PickableLoungers(engine::ecs::World& world) {
    return world.Filter<Lounger>()
        .Inc<Pickup>()
        .Inc<Spawned>()
        .Exc<NotPickable>()
        .Exc<WasPickup>()
        .Exc<InStack>()
        .Exc<PickupAction>()
        .End();
}

}  // namespace Client
