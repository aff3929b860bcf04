#pragma once
// Reads: visitors bound for a lounger counter (Buyer, LoungerTarget), the counter's queue and
// stock (its product stack and the InStack mark of what lies there), the lounger's icon.
// Writes: over the first visitor in line, the lounger icon with 1, or "No Sunbeds!" while the
// stock holds no lounger; clears the text and counter requests of every other such visitor.
// Runs: in the per-frame group, first of the place notifications.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/NotificationModule/PlaceNotifications.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Services/ProductsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <optional>

namespace Client {

class LoungeNotificationsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(LoungeNotificationsSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<LoungeNotificationsSystem>& injection) {
        injection.Field(&LoungeNotificationsSystem::_products);
    }

    /// Removes the visitor's text and counter requests.
    void ClearNotifications(int entity);
    /// Something alive and resting (InStack) lies in the stack of `productStack`.
    bool CanGiveProductFromStack(int productStack) const;

protected:
    /// Throws std::logic_error when no products service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::invalid_argument when the products database has no lounger.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The stock's entity when the visitor stands first in line at a live counter with one.
    std::optional<int> StockOfQueueHead(int visitor) const;

    ProductsService* _products = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _visitors = nullptr;
    engine::ecs::Pool<LoungerTarget>* _targets = nullptr;
    engine::ecs::Pool<IssueZone>* _counters = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<InStack>* _resting = nullptr;
    std::optional<PlaceNotifications> _notifications;
};

}  // namespace Client
