#pragma once
// The entities admitted into a zone. The component is there exactly while its set is not empty:
// Admit adds it with the first entity, Dismiss removes it with the last. Stripped when the zone
// goes back to its pool.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct CanInteract : Gannet::IGNPoolRemove {
    Gannet::GNPackedEntitySet InteractingPackedEntity;
    void Reset() { InteractingPackedEntity.Clear(); }
};
GN_POOL_REMOVE(CanInteract);

/// Admits `entity` into `zone`, adding CanInteract when the zone has none; false when it was
/// admitted already.
bool Admit(engine::ecs::Pool<CanInteract>& canInteract, int zone, engine::ecs::PackedEntity entity);
/// Takes `entity` out of `zone`'s admitted set, if it is there; removes CanInteract once the set
/// is empty.
void Dismiss(engine::ecs::Pool<CanInteract>& canInteract, int zone,
             engine::ecs::PackedEntity entity);

}  // namespace Client
