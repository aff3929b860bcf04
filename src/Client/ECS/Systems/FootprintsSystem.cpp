/*
 * Lays alternating prints below each walker. Tick casts the ray and checks the stride, then Print
 * spawns the print and moves the stride's starting point, which the next Tick measures from.
 */
#include "Client/ECS/Systems/FootprintsSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <glm/geometric.hpp>

#include <stdexcept>

namespace Client {

void FootprintsSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    _poolsService = container.Resolve<Gannet::IGNPoolsService>();
    if (!_poolsService) {
        throw std::logic_error("FootprintsSystem: no pool service is bound");
    }
    _world = systems.GetWorld();
    _filter = &_world->Filter<Footprints>().End();
    _footprints = &_world->GetPool<Footprints>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _colliders = &_world->GetPool<ColliderRef>();
    _spawned = &_world->GetPool<Spawned>();
}

void FootprintsSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int entity : *_filter) {
        const engine::Transform& walker =
            RequireTransform("FootprintsSystem", *_transforms, entity);
        engine::PhysicsWorld& physics = RequirePhysics("FootprintsSystem", walker.gameObject());
        Footprints& footprints = _footprints->Get(entity);
        const glm::vec3 position = walker.position();
        const int hitCount =
            physics.RaycastAll(position, glm::vec3(0.0f, -1.0f, 0.0f), _hits, footprints.height);
        // The stride is measured in a straight line from the last print, not along the path
        // walked. With a distance of 0.8, 0.79 waits and exactly 0.8 prints.
        if (hitCount == 0 ||
            glm::distance(footprints.prevPosition, position) < footprints.distance) {
            continue;
        }
        // Without a ColliderRef this stays null, and no collider that was hit is left out.
        const engine::Collider* own =
            _colliders->Has(entity) ? _colliders->Get(entity).instance : nullptr;
        for (int i = 0; i < hitCount; ++i) {
            if (_hits[i].collider != own) {
                Print(footprints, _hits[i], walker);
            }
        }
    }
}

void FootprintsSystem::Print(Footprints& footprints, const engine::RaycastHit& hit,
                             const engine::Transform& walker) {
    const Gannet::GNPrefab& print =
        footprints.prevStep != 0 ? footprints.rightFootprint : footprints.leftFootprint;
    Gannet::GNPrefabSpawnSettings settings;
    settings.Position = hit.point;
    settings.Rotation = walker.rotation();
    engine::GameObject* instance = nullptr;
    int printEntity = 0;
    // The order matters: GetEntity needs the spawned instance, and printEntity means nothing until
    // it succeeds. Returning here leaves the stride state alone, so the same foot is tried again
    // next pass.
    if (!_poolsService->Spawn(print, settings, instance) || !instance ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, _world, printEntity)) {
        return;
    }
    if (!_spawned->Has(printEntity)) {
        _spawned->Add(printEntity);
    }
    // Swaps 0 and 1 only. An authored 2 would go to -1 and back, both nonzero, and always pick the
    // right print.
    footprints.prevStep = 1 - footprints.prevStep;
    footprints.prevPosition = walker.position();
}

}  // namespace Client
