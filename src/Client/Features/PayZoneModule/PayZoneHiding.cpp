/*
 * Walks the entities with a PayZone and switches off the scene object of each one selling the
 * given tag.
 */
#include "Client/Features/PayZoneModule/PayZoneHiding.h"

#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"

namespace Client {

PayZoneHiding::PayZoneHiding(engine::ecs::World& world)
    : zones_(&world.Filter<PayZone>().End()),
      payZones_(&world.GetPool<PayZone>()),
      gameObjects_(&world.GetPool<Gannet::GameObjectRef>()) {}

// Call it only on an object built from a world: a default-constructed one holds null pointers.
void PayZoneHiding::HideZonesOf(const Gannet::GNTag& tag) const {
    for (const int zone : *zones_) {
        if (payZones_->Get(zone).gnTag == tag && gameObjects_->Has(zone) &&
            gameObjects_->Get(zone).instance) {
            gameObjects_->Get(zone).instance->SetActive(false);
        }
    }
}

}  // namespace Client
