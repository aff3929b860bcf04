#pragma once
// The read front of the game settings database, and the owner of the scene's holder object
// "~OBJECTS-CONTAINER~" under which spawned visitors, castles and trash are placed. The
// settings are the database's live records. Main thread only.

#include "Client/Databases/GameSettingsDatabase.h"
#include "Client/Objects/GameSettingsRecords.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"

#include <string_view>

namespace engine {
class GameObject;
class Random;
class SceneGraph;
class Transform;
}  // namespace engine

namespace Client {

class GameSettingsService : public virtual Gannet::IGNService {
    GN_TYPE(GameSettingsService, Gannet::IGNService)
public:
    /// The holder object's name.
    static constexpr std::string_view kObjectsContainerName = "~OBJECTS-CONTAINER~";

    static void DescribeInjection(Gannet::GNInjection<GameSettingsService>& injection) {
        injection.Field(&GameSettingsService::_settingsDatabase).Method(&GameSettingsService::Init);
    }

    /// The holder is made in `graph`; the random times are drawn from `random`. Both must
    /// outlive the service.
    GameSettingsService(engine::SceneGraph& graph, engine::Random& random);
    /// Leaves the holder object where it is.
    ~GameSettingsService() override;
    GameSettingsService(const GameSettingsService&) = delete;
    GameSettingsService& operator=(const GameSettingsService&) = delete;

    /// Makes the empty holder object at the root of the active scene and keeps its transform
    /// in ObjectsContainer. A second call while that holder lives keeps it.
    void Init();

    /// The holder's transform; null before Init and once the holder has been destroyed (its
    /// scene unloaded).
    engine::Transform* ObjectsContainer() const { return _objectsContainer; }
    void SetObjectsContainer(engine::Transform* container) { _objectsContainer = container; }

    // The database's records. Each throws std::logic_error when no game settings database is
    // bound.
    const Client::BeachSettings& BeachSettings() const { return Settings().BeachSettings(); }
    const Client::CastleSettings& CastleSettings() const { return Settings().CastleSettings(); }
    const Client::BuyerSettings& BuyerSettings() const { return Settings().BuyerSettings(); }
    const Client::ZoneSettings& ZoneSettings() const { return Settings().ZoneSettings(); }

    /// The game's random numbers, for the systems that draw their own.
    engine::Random& Random() const { return _random; }
    /// Uniform between minSpawnTime and maxSpawnTime of the visitors' settings, both included.
    float GetRandomSpawnTime() const;
    /// Uniform between minBuildTime and maxBuildTime of the castles' settings, both included.
    float GetRandomBuildTime() const;

private:
    class HolderWatch;

    const GameSettingsDatabase& Settings() const;
    void ForgetHolder(engine::GameObject& holder);

    GameSettingsDatabase* _settingsDatabase = nullptr;
    engine::SceneGraph& _graph;
    engine::Random& _random;
    engine::Transform* _objectsContainer = nullptr;
    HolderWatch* _holderWatch = nullptr;
};

}  // namespace Client
