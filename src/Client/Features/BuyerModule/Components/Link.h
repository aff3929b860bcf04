#pragma once
// A link from one entity to another: a spawn marker to its spawn point, a visitor to its lounger
// point, a lounger point to the lounger set up on it. Stripped when the object goes back to its
// pool.

#include "Engine/Ecs/PackedEntity.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct Link : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity LinkedEntity;
};
GN_POOL_REMOVE(Link);

}  // namespace Client
