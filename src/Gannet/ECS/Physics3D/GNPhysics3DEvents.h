#pragma once
// The physics event components: contacts of one fixed step, on the entity of the object that
// detected them, each holding the handles of the other entities involved. The providers add
// them during the physics work of a step; GNPhysics3DCleanSystem removes them all at the end of
// the fixed-step group, so the fixed-step systems see each event in one pass. Resetting empties
// the collections in place, so a reused component keeps its room.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"

#include <vector>

namespace engine {
class GameObject;
namespace ecs {
class World;
}
}  // namespace engine

namespace Gannet {

struct GNTrigger3DEvent {
    /// The other entities, each once.
    GNPackedEntitySet Other;
    void Reset() { Other.Clear(); }
};

struct GNTrigger3D_Enter : GNTrigger3DEvent {};
struct GNTrigger3D_Stay : GNTrigger3DEvent {};
struct GNTrigger3D_Exit : GNTrigger3DEvent {};

struct GNCollision3DEvent {
    /// The other entities, each once.
    GNPackedEntitySet Other;
    /// The first contact record reported for each entity of Other.
    std::vector<engine::Collision> Collisions;
    void Reset() {
        Other.Clear();
        Collisions.clear();
    }
};

struct GNCollision3D_Enter : GNCollision3DEvent {};
struct GNCollision3D_Stay : GNCollision3DEvent {};
struct GNCollision3D_Exit : GNCollision3DEvent {};

/// The entity's event of this kind, added when it has none.
template <class Event>
Event& GNEventOf(engine::ecs::Pool<Event>& pool, int entity) {
    return pool.Has(entity) ? pool.Get(entity) : pool.Add(entity);
}

/// For a contact reported to the provider of entity `self` in `world` by the object `other`:
/// true, with `selfId` and `otherHandle` set, when `other` is mapped to an entity and `self` is
/// alive; false for a contact to drop.
bool GNResolveContact(const engine::ecs::World* world, engine::ecs::PackedEntity self,
                      const engine::GameObject& other, int& selfId,
                      engine::ecs::PackedEntity& otherHandle);

}  // namespace Gannet
