#pragma once
// The place a visitor is bound for. A visitor counts against a place's room from the moment it
// decides to go there until it has been served (bar, lounger) or has left the beach. Stripped
// when the object goes back to its pool.

#include "Engine/Ecs/PackedEntity.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct BeachTarget : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity beachPackedEntity;
};
GN_POOL_REMOVE(BeachTarget);

struct BarTarget : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity issueZonePackedEntity;
};
GN_POOL_REMOVE(BarTarget);

struct LoungerTarget : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity issueZonePackedEntity;
};
GN_POOL_REMOVE(LoungerTarget);

}  // namespace Client
