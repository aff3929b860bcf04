#pragma once
// A request to end an object's life: DestroySystem gives the object back to its pool once the
// delay runs out (0: at the end of this frame). Callers add it only when the entity has none.
// Stripped when the object goes back to its pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct Destroy : Gannet::IGNPoolRemove {
    /// Seconds left before the object is removed.
    float DelayTimer = 0.0f;
};
GN_POOL_REMOVE(Destroy);

}  // namespace Client
