/*
 * Turns a price into a single ObjectsSpawner order and spawns nothing itself.
 */
#include "Client/Features/ObjectSpawnerModule/PaymentOrder.h"

#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"

namespace Client {

void OrderPayment(engine::ecs::World& world, const ItemService& items, const Cost& cost,
                  const engine::Transform& payer, int cashStack) {
    // Looked up before the entity is created, so a currency without a template throws with the
    // world unchanged.
    const Gannet::GNPrefab& bundle = items.GetPrefab(cost.CostTag());
    ObjectsSpawner& order = world.GetPool<ObjectsSpawner>().Add(world.NewEntity());
    order.objectPrefab = bundle;
    order.count = cost.Count();
    // Copied once: later bundles still appear here if the payer moves.
    order.targetPosition = payer.position();
    order.targetRotation = payer.rotation();
    order.pickupTargetEntity = world.PackEntity(cashStack);
    order.delayBetweenSpawn = kDelayBetweenBundles;
    order.currentDelayTimer = 0.0f;
}

}  // namespace Client
