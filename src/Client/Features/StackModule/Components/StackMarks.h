#pragma once
// The stack's marks. All but StackUpdate belong to one life of an item and are stripped when
// the item goes back to its pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

/// The item rests in a stack column.
struct InStack : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(InStack);

/// A stack accepted the item and has not let it go since.
struct WasPickup : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(WasPickup);

/// Nobody may pick the item up from the world (a lounger in use, say).
struct NotPickable : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(NotPickable);

/// The stack is re-laid every frame, closing the gaps removed items leave. Never removed.
struct StackUpdate {};

}  // namespace Client
