#pragma once
// On a visitor: how many products it still wants at the counter. The counter counts it down and
// removes it once the last is served. Stripped when the visitor goes back to its pool.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct IssueProductsCount : Gannet::IGNPoolRemove {
    int count = 0;
};
GN_POOL_REMOVE(IssueProductsCount);

}  // namespace Client
