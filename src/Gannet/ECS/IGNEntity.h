#pragma once
// The entity of a scene object as others see it: its world and its handle.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"

namespace Gannet {

class IGNEntity {
public:
    virtual ~IGNEntity() = default;

    /// The world of the entity; null until the entity is made.
    virtual engine::ecs::World* World() const = 0;
    /// The entity's handle; all zero until the entity is made.
    virtual engine::ecs::PackedEntity PackedEntity() const = 0;

protected:
    IGNEntity() = default;
    IGNEntity(const IGNEntity&) = default;
    IGNEntity& operator=(const IGNEntity&) = default;
};

}  // namespace Gannet
