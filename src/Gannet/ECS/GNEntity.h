#pragma once
// The entity root: the scene component that turns its object into an entity of the default
// world when it is injected (at its start for a loaded object, at once for a spawned one). It
// maps the object (and, with _mapChildren, every active descendant) to the entity, adds
// GameObjectRef and TransformRef, then lets every IGNEntitySetup component of its own object
// (the authoring components, the physics event providers) write into the entity, in component
// order. The entity is made once: an object back from a pool keeps it. When the object is
// destroyed, the mappings go and the entity is deleted if it still lives. Before it makes the
// entity it checks the authoring rules of every component of its object, so that a broken one
// leaves no entity half written.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNEntity.h"
#include "Gannet/ECS/IGNWorldsService.h"

namespace Gannet {

class GNEntity : public GNView, public IGNEntity {
    GN_TYPE(GNEntity, GNView)
public:
    GNEntity() = default;
    /// A copy (a clone of a template) has no entity yet; it keeps what is authored.
    GNEntity(const GNEntity& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          IGNEntity(other),
          _mapChildren(other._mapChildren) {}

    static void DescribeInjection(GNInjection<GNEntity>& injection) {
        injection.Field(&GNEntity::_worldsService);
    }
    static void DescribeFields(engine::FieldList<GNEntity>& fields) {
        fields.Field("_mapChildren", &GNEntity::_mapChildren);
    }

    engine::ecs::World* World() const override { return _world; }
    engine::ecs::PackedEntity PackedEntity() const override { return _packedEntity; }

    /// Whether every active descendant is mapped to this entity too (authored).
    bool MapChildren() const { return _mapChildren; }
    void SetMapChildren(bool mapChildren) { _mapChildren = mapChildren; }

    /// An object makes one entity: it holds no other GNEntity.
    void CheckAuthoring() const override;

protected:
    /// Makes the entity, unless it was made before. Throws std::logic_error without a worlds
    /// service, and std::invalid_argument, before making anything, when a component of the
    /// object breaks its authoring rules.
    void Init() override;
    void OnDestroy() override;

private:
    IGNWorldsService* _worldsService = nullptr;
    bool _mapChildren = false;
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::World* _world = nullptr;
    bool _injected = false;
};

}  // namespace Gannet
