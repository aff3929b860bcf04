#pragma once
// The visitor sits down where it stands for `timer` seconds, then takes `standUpTimer` seconds
// to get up. Stripped when the object goes back to its pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct Sit : Gannet::IGNPoolRemove {
    float timer = 0.0f;
    float standUpTimer = 0.0f;
};
GN_POOL_REMOVE(Sit);

}  // namespace Client
