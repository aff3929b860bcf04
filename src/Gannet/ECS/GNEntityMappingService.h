#pragma once
// The process-wide map from scene objects to the entities made for them, by the object's
// instance id. Entity roots fill it; physics contacts, graph tasks and views look entities up
// through it. A later mapping of the same object replaces the earlier one. Main thread only.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"

namespace engine {
class GameObject;
}

namespace Gannet {

class GNEntityMappingService {
public:
    GNEntityMappingService() = delete;

    /// Maps `sceneObject` to `entity`, replacing any earlier mapping.
    static void AddMapping(const engine::GameObject& sceneObject, engine::ecs::PackedEntity entity);
    /// Maps `sceneObject` to `entity` packed with its current generation in `world`. Throws
    /// std::out_of_range for an id the world never handed out.
    static void AddMapping(const engine::GameObject& sceneObject, const engine::ecs::World& world,
                           int entity);
    /// Forgets the object's mapping, if there is one.
    static void RemoveMapping(const engine::GameObject& sceneObject);
    /// For a mapped object: `entity` = the handle's id, and whether the handle is alive in
    /// `world` (false for a null world). For an unmapped one: `entity` = 0, false.
    static bool GetEntity(const engine::GameObject& sceneObject, const engine::ecs::World* world,
                          int& entity);
    /// For a mapped object: its handle and true, alive or not (callers test liveness). For an
    /// unmapped one: an all-zero handle and false.
    static bool GetEntityPacked(const engine::GameObject& sceneObject,
                                engine::ecs::PackedEntity& entity);
    /// Forgets every mapping.
    static void Clean();
};

}  // namespace Gannet
