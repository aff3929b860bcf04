/*
 * Creates the holder object, follows its lifetime, and draws random times from the database's
 * ranges. Init puts a HolderWatch component on the holder. When the holder is destroyed first, the
 * watch calls ForgetHolder; when the service goes first, its destructor detaches the watch, so
 * neither side calls into a destroyed other. The random times read their settings through
 * Settings, which needs the injected database.
 */
#include "Client/Services/GameSettingsService.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <stdexcept>
#include <string>

namespace Client {

// Sits on the holder so that the service hears when the holder is destroyed (its scene
// unloaded) and stops handing out a freed transform.
class GameSettingsService::HolderWatch final : public engine::Component {
public:
    explicit HolderWatch(GameSettingsService* service) : service_(service) {}

    void Detach() { service_ = nullptr; }

protected:
    void OnDestroy() override {
        if (service_ != nullptr) {
            service_->ForgetHolder(gameObject());
        }
    }

private:
    GameSettingsService* service_;
};

GameSettingsService::GameSettingsService(engine::SceneGraph& graph, engine::Random& random)
    : _graph(graph), _random(random) {}

GameSettingsService::~GameSettingsService() {
    if (_holderWatch != nullptr) {
        _holderWatch->Detach();
    }
}

void GameSettingsService::Init() {
    // The watch, not _objectsContainer, tells whether the holder lives, so replacing the container
    // through SetObjectsContainer does not lead to a second holder here.
    if (_holderWatch != nullptr) {
        return;
    }
    engine::GameObject& holder = _graph.CreateObject(std::string(kObjectsContainerName));
    _holderWatch = &holder.AddComponent<HolderWatch>(this);
    _objectsContainer = &holder.transform();
}

void GameSettingsService::ForgetHolder(engine::GameObject& holder) {
    // SetObjectsContainer may have put another transform here; that one is not the dying holder's
    // and is kept.
    if (_objectsContainer == &holder.transform()) {
        _objectsContainer = nullptr;
    }
    _holderWatch = nullptr;
}

float GameSettingsService::GetRandomSpawnTime() const {
    const Client::BuyerSettings& buyers = BuyerSettings();
    return _random.Range(buyers.MinSpawnTime(), buyers.MaxSpawnTime());
}

float GameSettingsService::GetRandomBuildTime() const {
    const Client::CastleSettings& castles = CastleSettings();
    return _random.Range(castles.MinBuildTime(), castles.MaxBuildTime());
}

const GameSettingsDatabase& GameSettingsService::Settings() const {
    if (_settingsDatabase == nullptr) {
        throw std::logic_error("GameSettingsService: no game settings database is bound");
    }
    return *_settingsDatabase;
}

}  // namespace Client
