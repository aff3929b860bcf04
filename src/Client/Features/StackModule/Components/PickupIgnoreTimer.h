#pragma once
// While present, nobody picks the item up from the world; on a pickup zone, the zone pauses.
// PickupIgnoreTimerSystem counts it down and removes it. Stripped when the object goes back to
// its pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct PickupIgnoreTimer : Gannet::IGNPoolRemove {
    /// Seconds left.
    float Timer = 0.0f;
};
GN_POOL_REMOVE(PickupIgnoreTimer);

}  // namespace Client
