#pragma once
// _ColliderRef: authors a ColliderRef, and points it at the object's own collider when the scene
// names none.

#include "Client/ECS/Components/EngineRefs.h"
#include "Gannet/ECS/GNComponent.h"

namespace Client {

class ColliderRefAuthoring final : public Gannet::GNComponent<ColliderRef> {
protected:
    /// Runs after the scene's fields are read and before the entity root makes the entity.
    void Awake() override;
};

}  // namespace Client
