#pragma once
// Marks what the screen-edge arrow points at (the first one the HUD's arrow finds). Stripped
// when its object goes back to the pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct ScreenNotificationArrowTarget : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(ScreenNotificationArrowTarget);

}  // namespace Client
