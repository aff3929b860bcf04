#pragma once
// Reads: spawn points ready to spawn (SpawnPoint without Delay), live visitors, the counters and
// beaches with their queues, the visitors bound for each kind of place, and the settings.
// Writes: for each ready point, while CanSpawn holds, a marker entity (SpawnMarker, Link to the
// point) for BuyerSpawnSystem, and the point's cool-down (Delay of a random spawn time). A point
// that may not spawn is tried again at the next step, with no cool-down started.
// Runs: in the fixed group, right before BuyerSpawnSystem, so a marker becomes a visitor in the
// same step.

#include "Client/ECS/Components/Delay.h"
#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BuyerSpawnMarkingSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BuyerSpawnMarkingSystem, GNECSSystem)
public:
    /// Fewer live visitors than maxBuyerCount, and room at some place in play: a bar counter,
    /// a lounger counter or a beach, tried in that order. Throws std::logic_error (a broken
    /// scene link) for a place whose queue has no entity.
    bool CanSpawn() const;

protected:
    /// Throws std::logic_error when the settings service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    bool AnyCounterHasRoom(engine::ecs::Filter& counters, int targets) const;

    GameSettingsService* _settings = nullptr;
    BuyerPlaces _places;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _readyPoints = nullptr;
    engine::ecs::Filter* _liveVisitors = nullptr;
    engine::ecs::Pool<SpawnMarker>* _markers = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<Delay>* _delays = nullptr;
};

}  // namespace Client
