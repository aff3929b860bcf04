#pragma once
// Live pooled content: the entity's scene object was taken from a pool (or placed in the scene
// as content, authored as _Spawned) and is managed through the pool service. Systems acting on
// pooled objects include it and exclude Destroy. Stripped when the object goes back to its
// pool; the next spawner adds a fresh one.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct Spawned : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(Spawned);

}  // namespace Client
