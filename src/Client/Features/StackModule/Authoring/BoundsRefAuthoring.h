#pragma once
// _BoundsRef: authors a BoundsRef measured from the item's model: the box of the mesh renderer
// on the object or, if it has none, of the first one below it (all zero without any), its centre
// taken relative to the object's position, centre and size rounded to 3 decimals.

#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Gannet/ECS/GNComponent.h"

namespace Client {

class BoundsRefAuthoring final : public Gannet::GNComponent<BoundsRef> {
protected:
    /// Runs after the object's tree is built and before the entity root makes the entity.
    void Awake() override;
};

}  // namespace Client
