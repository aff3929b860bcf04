/*
 * Records collision callbacks as event components on the object's entity. Setup stores the world,
 * handle and pools; each callback then passes its own pool to Report, which resolves both entities
 * and gets or adds the event.
 */
#include "Gannet/ECS/Physics3D/GNCollisionEventsProvider.h"

#include "Engine/Ecs/World.h"
#include "Engine/Physics/Collider.h"

namespace Gannet {

void GNCollisionEventsProvider::Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) {
    _world = world;
    _packedEntity = entity;
    // On a first Setup with a null world the pools stay null, which makes Report drop contacts.
    if (!world) {
        return;
    }
    _enters = &world->GetPool<GNCollision3D_Enter>();
    _stays = &world->GetPool<GNCollision3D_Stay>();
    _exits = &world->GetPool<GNCollision3D_Exit>();
}

void GNCollisionEventsProvider::OnCollisionEnter(const engine::Collision& collision) {
    Report(_enters, collision);
}

void GNCollisionEventsProvider::OnCollisionStay(const engine::Collision& collision) {
    Report(_stays, collision);
}

void GNCollisionEventsProvider::OnCollisionExit(const engine::Collision& collision) {
    Report(_exits, collision);
}

template <class Event>
void GNCollisionEventsProvider::Report(engine::ecs::Pool<Event>* pool,
                                       const engine::Collision& collision) {
    int self = 0;
    engine::ecs::PackedEntity otherHandle;
    // The order matters: the collider is tested for null before it is dereferenced.
    if (!pool || !collision.collider ||
        !GNResolveContact(_world, _packedEntity, collision.collider->gameObject(), self,
                          otherHandle)) {
        return;
    }
    Event& event = GNEventOf(*pool, self);
    // Two colliders of one entity touched in the same step give one handle and one record.
    if (event.Other.Add(otherHandle)) {
        event.Collisions.push_back(collision);
    }
}

}  // namespace Gannet
