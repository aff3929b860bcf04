#pragma once
// The base of the trigger-cast providers: at each fixed step, while its entity lives, it probes
// a volume around its scene object itself (no trigger collider needed) and turns what it finds
// into GNTrigger3D_Enter, _Stay and _Exit events on the object's entity by comparing with the
// previous step. An entity found first gets Enter, then Stay every step it is found again, and
// Exit in the first step it is missed; one met by two colliders in its first step gets both
// Enter and Stay. At most hitCount colliders count in a step: the rest are
// taken as absent. Derived classes name the shape (CheckColliders). Stands beside the object's
// GNEntity, which calls Setup when it makes the entity. Like every query between steps, the
// probe sees the poses of the last physics step.

#include "Engine/Ecs/Pool.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNEntitySetup.h"
#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

#include <span>
#include <vector>

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace Gannet {

class GNTriggerCastEventsProvider : public GNView, public IGNEntitySetup {
    GN_TYPE(GNTriggerCastEventsProvider, GNView)
public:
    /// Keeps the world and handle, fetches the event pools and makes room for hitCount results.
    /// Throws std::invalid_argument when hitCount is negative.
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override;

    /// Capacity of the probe's result buffer (authored; read at Setup, so set it before).
    int HitCount() const { return hitCount; }
    void SetHitCount(int count) { hitCount = count; }
    /// Layers the probe considers.
    engine::LayerMask LayerMask() const { return static_cast<engine::LayerMask>(layerMask); }
    void SetLayerMask(engine::LayerMask mask) { layerMask = static_cast<int>(mask); }

protected:
    GNTriggerCastEventsProvider() = default;
    /// A copy (a clone of a template) keeps what is authored and has no entity yet.
    GNTriggerCastEventsProvider(const GNTriggerCastEventsProvider& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          IGNEntitySetup(other),
          hitCount(other.hitCount),
          layerMask(other.layerMask) {}

    /// Declares "hitCount" and "layerMask" (an int of layer bits; -1 for every layer).
    template <class T>
    static void DescribeCastFields(engine::FieldList<T>& fields) {
        fields.Field("hitCount", &GNTriggerCastEventsProvider::hitCount)
            .Field("layerMask", &GNTriggerCastEventsProvider::layerMask);
    }

    /// The shape's probe: writes at most Colliders.size() colliders found by `physics` into
    /// Colliders, considering LayerMask(), and returns how many it wrote.
    virtual int CheckColliders(engine::PhysicsWorld& physics,
                               std::span<engine::Collider*> colliders) = 0;

    void FixedUpdate() override;

private:
    struct Inside {
        engine::ecs::PackedEntity entity;
        /// Found in the current step.
        bool found = false;
    };

    void ClearData();
    void CheckEvents(int entity);
    void FindEntities();
    void DropMissedEntities();
    template <class Event>
    void Publish(engine::ecs::Pool<Event>& pool, const GNPackedEntitySet& handles, int entity);

    int hitCount = 10;
    int layerMask = -1;
    engine::ecs::World* _world = nullptr;
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::Pool<GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<GNTrigger3D_Stay>* _stays = nullptr;
    engine::ecs::Pool<GNTrigger3D_Exit>* _exits = nullptr;
    std::vector<engine::Collider*> Colliders;
    int Count = 0;
    std::vector<Inside> _entitiesDictionary;
    GNPackedEntitySet _enterHashSet;
    GNPackedEntitySet _stayHashSet;
    GNPackedEntitySet _exitHashSet;
};

}  // namespace Gannet
