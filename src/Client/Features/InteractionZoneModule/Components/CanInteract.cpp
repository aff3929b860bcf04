/*
 * Keeps a zone's admitted set and its CanInteract in step for the systems that admit and dismiss.
 */
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"

namespace Client {

bool Admit(engine::ecs::Pool<CanInteract>& canInteract, int zone,
           engine::ecs::PackedEntity entity) {
    CanInteract& admitted = canInteract.Has(zone) ? canInteract.Get(zone) : canInteract.Add(zone);
    return admitted.InteractingPackedEntity.Add(entity);
}

void Dismiss(engine::ecs::Pool<CanInteract>& canInteract, int zone,
             engine::ecs::PackedEntity entity) {
    if (!canInteract.Has(zone)) {
        return;
    }
    Gannet::GNPackedEntitySet& admitted = canInteract.Get(zone).InteractingPackedEntity;
    // Deletes the component only when this call emptied the set: with two entities admitted, the
    // first Dismiss keeps it.
    if (admitted.Remove(entity) && admitted.Empty()) {
        canInteract.Del(zone);
    }
}

}  // namespace Client
