#pragma once
// Reads: visitors bound for the bar (Buyer, BarTarget), the bar's queue, the portions each
// still wants (IssueProductsCount), the bar food's icon.
// Writes: over the first visitor in line, the bar-food icon with the portions left (1 without a
// count), counting down as the bar serves; clears the counter request of every other such
// visitor.
// Runs: in the per-frame group, after LoungeNotificationsSystem.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/IssueZoneModule/Components/IssueProductsCount.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/NotificationModule/PlaceNotifications.h"
#include "Client/Services/ProductsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <optional>

namespace Client {

class BarNotificationsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BarNotificationsSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<BarNotificationsSystem>& injection) {
        injection.Field(&BarNotificationsSystem::_products);
    }

    /// Removes the visitor's counter request.
    void ClearNotifications(int entity);

protected:
    /// Throws std::logic_error when no products service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::invalid_argument when the products database has no bar food.
    void Tick(engine::ecs::Systems& systems) override;

private:
    bool FirstAtTheBar(int visitor) const;

    ProductsService* _products = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _visitors = nullptr;
    engine::ecs::Pool<BarTarget>* _targets = nullptr;
    engine::ecs::Pool<IssueZone>* _counters = nullptr;
    engine::ecs::Pool<IssueProductsCount>* _wishes = nullptr;
    std::optional<PlaceNotifications> _notifications;
};

}  // namespace Client
