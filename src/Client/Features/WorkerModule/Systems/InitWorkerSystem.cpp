/*
 * Brings the hired staff into the level: each WorkerPoint marked Init whose tag WorkersService
 * reports as unlocked is handed to SpawnWorker. Setup looks up the filter and pools once, and Tick
 * works through them. The first spawn that fails throws, so the points after it in the filter are
 * not reached in that pass.
 */
#include "Client/Features/WorkerModule/Systems/InitWorkerSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/PayZoneModule/WorkerHiring.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Client {

void InitWorkerSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_workersService) {
        throw std::logic_error("InitWorkerSystem: no pool service or WorkersService is bound");
    }
    _world = systems.GetWorld();
    _points = &_world->Filter<WorkerPoint>().Inc<Client::Init>().End();
    _pointPool = &_world->GetPool<WorkerPoint>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void InitWorkerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int point : *_points) {
        const WorkerPoint& settings = _pointPool->Get(point);
        if (!_workersService->IsUnlock(settings.gnTag)) {
            continue;
        }
        // A point without a TransformRef is not refused here; SpawnWorker gets a null place.
        const engine::Transform* place =
            _transforms->Has(point) ? _transforms->Get(point).instance : nullptr;
        const HiredWorker hired = SpawnWorker(*_poolsService, *_world, settings, place);
        if (hired.entity < 0) {
            const std::string worker =
                fmt::format("'{}'", engine::Excerpt(settings.gnPrefab.Name()));
            // Without an object the error names the point; an object without an entity is blamed
            // on the worker itself.
            if (!hired.object) {
                ThrowBrokenLink("InitWorkerSystem", EntityLabel(*_world, point),
                                "names a worker " + worker + " the pools cannot give");
            }
            ThrowBrokenLink("InitWorkerSystem", "the worker " + worker, "has no entity");
        }
    }
}

}  // namespace Client
