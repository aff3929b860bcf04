#pragma once
// Reads: visitors bound for the beach (Buyer, BeachTarget), the beach's queue, the visitors on
// the sand (Beach.EnteredEntities), its Dirty mark, ZoneSettings.maxCountInBeachZone.
// Writes: over the first visitor in line, "The beach is filthy" while the beach is dirty, else
// "The beach is crowded" while it is full; a text set earlier stays while neither holds, until
// the visitor leaves the head of the line. Clears the text request of every other such visitor.
// Runs: in the per-frame group, after BarNotificationsSystem.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/NotificationModule/PlaceNotifications.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <optional>

namespace Client {

class BeachNotificationsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BeachNotificationsSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<BeachNotificationsSystem>& injection) {
        injection.Field(&BeachNotificationsSystem::_settings);
    }

    /// Removes the visitor's text request.
    void ClearNotifications(int entity);

protected:
    /// Throws std::logic_error when no game settings service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error when a visitor stands first in the beach's line and the game
    /// settings have no database.
    void Tick(engine::ecs::Systems& systems) override;

private:
    GameSettingsService* _settings = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _visitors = nullptr;
    engine::ecs::Pool<BeachTarget>* _targets = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
    std::optional<PlaceNotifications> _notifications;
};

}  // namespace Client
