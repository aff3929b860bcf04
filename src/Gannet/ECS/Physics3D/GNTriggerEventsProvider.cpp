/*
 * Passes three physics messages through one Report, which is given the pool that fits the message.
 * No contacts are remembered here: whether one is an enter, stay or exit is taken from the message
 * itself.
 */
#include "Gannet/ECS/Physics3D/GNTriggerEventsProvider.h"

#include "Engine/Ecs/World.h"
#include "Engine/Physics/Collider.h"

namespace Gannet {

void GNTriggerEventsProvider::Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) {
    _world = world;
    _packedEntity = entity;
    if (!world) {
        return;
    }
    _enters = &world->GetPool<GNTrigger3D_Enter>();
    _stays = &world->GetPool<GNTrigger3D_Stay>();
    _exits = &world->GetPool<GNTrigger3D_Exit>();
}

void GNTriggerEventsProvider::OnTriggerEnter(engine::Collider& other) {
    Report(_enters, other);
}

void GNTriggerEventsProvider::OnTriggerStay(engine::Collider& other) {
    Report(_stays, other);
}

void GNTriggerEventsProvider::OnTriggerExit(engine::Collider& other) {
    Report(_exits, other);
}

template <class Event>
void GNTriggerEventsProvider::Report(engine::ecs::Pool<Event>* pool,
                                     const engine::Collider& other) {
    int self = 0;
    engine::ecs::PackedEntity otherHandle;
    // The pool is null until Setup has run with a world, so earlier messages end here.
    // GNResolveContact supplies both self and otherHandle, which are used only if it succeeds.
    if (!pool || !GNResolveContact(_world, _packedEntity, other.gameObject(), self, otherHandle)) {
        return;
    }
    GNEventOf(*pool, self).Other.Add(otherHandle);
}

}  // namespace Gannet
