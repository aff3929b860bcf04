#pragma once
// Hides the pay zones that sell one purchase, once it is complete: the unlock systems of
// buildings and workers share it.

#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/Tags/GNTag.h"

namespace engine::ecs {
class World;
}

namespace Client {

class PayZoneHiding {
public:
    PayZoneHiding() = default;
    explicit PayZoneHiding(engine::ecs::World& world);

    /// Hides the object of every pay zone selling `tag`.
    void HideZonesOf(const Gannet::GNTag& tag) const;

private:
    engine::ecs::Filter* zones_ = nullptr;
    engine::ecs::Pool<PayZone>* payZones_ = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* gameObjects_ = nullptr;
};

}  // namespace Client
