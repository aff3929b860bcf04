/*
 * Puts a castle on the chosen point once its builder has no MoveTarget left. Tick finds those
 * visitors by their CanBuildCastle, and Build spawns the castle from the pools, picks its look and
 * ties the three together: BuildingCastle on the visitor names the castle, and Link on the castle
 * names the point. CastleBuildSystem then works from the first and CastleDestroySystem from the
 * second.
 */
#include "Client/Features/CastleFeature/Systems/CastleSpawnSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/ExtensionsUi.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kCastleSpawn = "CastleSpawnSystem";
}  // namespace

void CastleSpawnSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_settings) {
        throw std::logic_error(
            "CastleSpawnSystem: no pool service or GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _rules = CastleRules(*_world, kCastleSpawn);
    _beachFilter = &_world->Filter<Beach>().End();
    _beaches = &_world->GetPool<Beach>();
    _targets = &_world->GetPool<MoveTarget>();
    _chosen = &_world->GetPool<CanBuildCastle>();
    _building = &_world->GetPool<BuildingCastle>();
    _points = &_world->GetPool<CastlePoint>();
    _castles = &_world->GetPool<Castle>();
    _spawned = &_world->GetPool<Spawned>();
    _links = &_world->GetPool<Link>();
}

void CastleSpawnSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beach : *_beachFilter) {
        for (const engine::ecs::PackedEntity handle : _beaches->Get(beach).EnteredEntities) {
            const int visitor = _rules.Alive(beach, handle, "visitor");
            if (_targets->Has(visitor) || !_chosen->Has(visitor) || _building->Has(visitor)) {
                continue;
            }
            Build(visitor, _rules.Alive(visitor, _chosen->Get(visitor).PackedCastlePointEntity,
                                        "castle point"));
        }
    }
}

void CastleSpawnSystem::Build(int visitor, int point) {
    if (!_points->Has(point)) {
        ThrowBrokenLink(kCastleSpawn, EntityLabel(*_world, point), "has no CastlePoint");
    }
    Gannet::GNPrefabSpawnSettings place;
    place.Position = _points->Get(point).spawnPoint->position();
    place.Parent = _settings->ObjectsContainer();
    engine::GameObject* instance = nullptr;
    int castle = 0;
    // The order matters: instance is dereferenced only after Spawn has reported success.
    if (!_poolsService->Spawn(_settings->CastleSettings().CastlePrefab(), place, instance) ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, _world, castle)) {
        ThrowBrokenLink(kCastleSpawn, EntityLabel(*_world, visitor),
                        "gets no castle with an entity from the pools");
    }
    if (_castles->Has(castle) && !_castles->Get(castle).graphics.empty()) {
        const std::vector<engine::GameObject*>& looks = _castles->Get(castle).graphics;
        // A castle reused from the pool may still show its last look, so all go off before one
        // goes on. With 3 looks the index drawn is 0, 1 or 2.
        Extensions::SetAllActive(looks, false);
        looks[static_cast<std::size_t>(
                  _settings->Random().Range(0, static_cast<int>(looks.size())))]
            ->SetActive(true);
    }
    BuildingCastle& build = _building->Add(visitor);
    build.PackedCastleEntity = _world->PackEntity(castle);
    build.buildTime = _settings->GetRandomBuildTime();
    // Without Spawned, CastleBuildSystem would take the new castle for a broken one and make the
    // builder cry.
    if (!_spawned->Has(castle)) {
        _spawned->Add(castle);
    }
    // A reused castle may still carry the Link to an earlier point. It has to name this one, or
    // the collapse would take Hold off the wrong point.
    Link& link = _links->Has(castle) ? _links->Get(castle) : _links->Add(castle);
    link.LinkedEntity = _world->PackEntity(point);
    // Left on, this would get the visitor another castle once the build had ended.
    _chosen->Del(visitor);
}

}  // namespace Client
