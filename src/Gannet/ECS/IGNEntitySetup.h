#pragma once
// Whatever writes into the entity of a scene object when its entity root makes it: the
// authoring components and the physics event providers. The root calls Setup on each such
// component of its own object, in the object's component order.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"

namespace Gannet {

class IGNEntitySetup {
public:
    virtual ~IGNEntitySetup() = default;

    /// Called once with the new entity's world and handle. `world` may be null or the handle
    /// dead: implementations then write nothing.
    virtual void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) = 0;

protected:
    IGNEntitySetup() = default;
    IGNEntitySetup(const IGNEntitySetup&) = default;
    IGNEntitySetup& operator=(const IGNEntitySetup&) = default;
};

}  // namespace Gannet
