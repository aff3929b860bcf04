#pragma once
// A visitor's payment: the price in its currency, spawned at the payer one bundle every
// kDelayBetweenBundles seconds, each flying onto the stack that receives it (an ObjectsSpawner
// on an entity of its own). The counters and the lounger points pay this way.

#include "Client/Objects/Cost.h"
#include "Client/Services/ItemService.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

namespace Client {

/// Seconds between two bundles of one payment.
inline constexpr float kDelayBetweenBundles = 0.1f;

/// Orders `cost` from where `payer` stands onto the Stack of the live entity `cashStack`.
/// Throws std::invalid_argument when the item service knows no template for the currency.
void OrderPayment(engine::ecs::World& world, const ItemService& items, const Cost& cost,
                  const engine::Transform& payer, int cashStack);

}  // namespace Client
