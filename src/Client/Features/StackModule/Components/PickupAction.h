#pragma once
// The transfer request: the item is to go to a new owner (a carrier or a zone), which
// StackPickupSystem accepts or refuses. It stays on the item while the item flies and rests.
// Stripped when the item goes back to its pool.

#include "Engine/Ecs/PackedEntity.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct PickupAction : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity PickupTargetPackedEntity;
    bool DestroyOnComplete = false;
    bool AddToItem = false;
    int ItemCount = 0;
};
GN_POOL_REMOVE(PickupAction);

}  // namespace Client
