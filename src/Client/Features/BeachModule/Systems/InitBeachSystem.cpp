/*
 * Prepares a new beach by turning the scene objects it names into packed entity handles that later
 * systems can check for being alive. Tick empties the visitor list, sets up the hills, then the
 * castle points, and takes Init off last. A broken link throws on the way, which leaves Init in
 * place.
 */
#include "Client/Features/BeachModule/Systems/InitBeachSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BeachModule/HillHeight.h"
#include "Engine/Core/Random.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kInitBeach = "InitBeachSystem";
}  // namespace

void InitBeachSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("InitBeachSystem: no GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _newBeaches = &_world->Filter<Beach>().Inc<Client::Init>().End();
    _beaches = &_world->GetPool<Beach>();
    _hills = &_world->GetPool<Hill>();
    _containers = &_world->GetPool<CastleContainer>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _inits = &_world->GetPool<Client::Init>();
}

void InitBeachSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beachEntity : *_newBeaches) {
        Beach& beach = _beaches->Get(beachEntity);
        beach.EnteredEntities.clear();
        InitHills(beachEntity, beach);
        InitCastlePoints(beachEntity, beach);
        _inits->Del(beachEntity);
    }
}

void InitBeachSystem::InitHills(int beachEntity, Beach& beach) {
    // Emptied first, so a beach given Init again does not list its hills twice.
    beach.PackedHillEntities.clear();
    const float cleanHeight = _settings->BeachSettings().MinScale();
    for (const engine::GameObject* object : beach.hills) {
        const int hill = RequireLinkedEntity(kInitBeach, *_world, beachEntity, object, "hill");
        beach.PackedHillEntities.push_back(_world->PackEntity(hill));
        // The hill's entity may already carry a Hill, which is then reused; either way maxHeight
        // is drawn anew.
        Hill& settings = _hills->Has(hill) ? _hills->Get(hill) : _hills->Add(hill);
        // Hills differ at equal pollution: at a share of 0.5, one with maxHeight 0.5 is sent
        // toward 0.25 and one with 1.5 toward 0.75.
        settings.maxHeight = _settings->Random().Range(0.5f, 1.5f);
        // Set directly, without a ChangeHillHeight, so the hill starts flat instead of sinking
        // over time.
        SetHillHeight(RequireTransform(kInitBeach, *_transforms, hill), cleanHeight);
    }
}

// The handles go into the CastleContainer, not the beach, which is why the beach is const here.
// The container must already have that component; unlike Hill, it is not added, since it holds the
// castlePoints read below.
void InitBeachSystem::InitCastlePoints(int beachEntity, const Beach& beach) {
    const int containerEntity = RequireLinkedEntity(
        kInitBeach, *_world, beachEntity, beach.castleContainerObject, "castle container");
    if (!_containers->Has(containerEntity)) {
        ThrowBrokenLink(kInitBeach, EntityLabel(*_world, beachEntity),
                        "names a castle container with no CastleContainer");
    }
    CastleContainer& container = _containers->Get(containerEntity);
    container.PackedCastlePointEntities.clear();
    for (const engine::GameObject* object : container.castlePoints) {
        const int point =
            RequireLinkedEntity(kInitBeach, *_world, containerEntity, object, "castle point");
        container.PackedCastlePointEntities.push_back(_world->PackEntity(point));
    }
}

}  // namespace Client
