/*
 * Turns each spawn marker into a visitor taken from the pool at the marker's spawn point. Tick
 * resolves the link and uses up the marker, then SpawnAt places the object, finds its entity and
 * prepares its look, speeds and agent. The Spawned mark comes last, because systems such as
 * BotMoveSystem pick up only entities that have it.
 */
#include "Client/Features/BuyerModule/Systems/BuyerSpawnSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Random.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <stdexcept>

namespace Client {

void BuyerSpawnSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    _pools = container.Resolve<Gannet::IGNPoolsService>();
    _settings = container.Resolve<GameSettingsService>();
    if (!_pools || !_settings) {
        throw std::logic_error("BuyerSpawnSystem: the pool or settings service is not bound");
    }
    _world = systems.GetWorld();
    _markers = &_world->Filter<SpawnMarker>().Inc<Link>().End();
    _links = &_world->GetPool<Link>();
    _spawnPoints = &_world->GetPool<SpawnPoint>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _graphics = &_world->GetPool<GraphicChanger>();
    _agents = &_world->GetPool<NavMeshAgentRef>();
    _movables = &_world->GetPool<Movable>();
    _spawned = &_world->GetPool<Spawned>();
}

void BuyerSpawnSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int marker : *_markers) {
        int point = 0;
        // Unpack fills in point, so it has to succeed before the SpawnPoint check may use the
        // number.
        if (!_links->Get(marker).LinkedEntity.Unpack(_world, point) || !_spawnPoints->Has(point)) {
            ThrowBrokenLink("BuyerSpawnSystem", EntityLabel(*_world, marker),
                            "asks for a visitor at a spawn point that is gone");
        }
        // Deleted before the spawn is tried, so one marker means one attempt, whether or not a
        // visitor comes of it.
        _world->DelEntity(marker);
        SpawnAt(point);
    }
}

void BuyerSpawnSystem::SpawnAt(int point) {
    const engine::Transform& place = RequireTransform("BuyerSpawnSystem", *_transforms, point);
    Gannet::GNPrefabSpawnSettings settings;
    settings.Position = place.position();
    settings.Rotation = place.rotation();
    settings.Parent = _settings->ObjectsContainer();
    engine::GameObject* instance = nullptr;
    int visitor = 0;
    // Evaluated left to right: the instance is dereferenced only after the spawn has succeeded and
    // given an object, and visitor is used only once an entity was found for it.
    if (!_pools->Spawn(_spawnPoints->Get(point).prefab, settings, instance) || !instance ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, _world, visitor)) {
        return;
    }
    SetupGraphic(visitor);
    SetDefaultValues(visitor);
    // The agent owns its object's place: it joined the crowd where the object last stood.
    if (_agents->Has(visitor)) {
        _agents->Get(visitor).agent->Warp(place.position());
    }
    if (!_spawned->Has(visitor)) {
        _spawned->Add(visitor);
    }
}

void BuyerSpawnSystem::SetupGraphic(int entity) {
    if (!_graphics->Has(entity)) {
        return;
    }
    const std::vector<engine::GameObject*>& looks = _graphics->Get(entity).graphics;
    if (looks.empty()) {
        return;
    }
    // All looks are hidden first, since an object back from the pool may still show the one from
    // its last use.
    for (engine::GameObject* look : looks) {
        if (look) {
            look->SetActive(false);
        }
    }
    // The index is valid because the upper bound is left out: three looks give 0, 1 or 2.
    const int chosen = _settings->Random().Range(0, static_cast<int>(looks.size()));
    if (looks[chosen]) {
        looks[chosen]->SetActive(true);
    }
}

void BuyerSpawnSystem::SetDefaultValues(int entity) {
    // Both components are needed, one as the source of the speeds and one to receive them;
    // otherwise nothing is changed.
    if (!_agents->Has(entity) || !_movables->Has(entity)) {
        return;
    }
    engine::NavMeshAgent& agent = *_agents->Get(entity).agent;
    const Movable& speeds = _movables->Get(entity);
    agent.speed = speeds.initialMovementSpeed;
    agent.angularSpeed = speeds.initialAngularSpeed;
}

}  // namespace Client
