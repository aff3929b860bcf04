/*
 * Listens for payments into workers and, once one completes a hire, spawns a worker at each point
 * carrying that tag and hides the zones that sold it. Setup caches the filter and pools the
 * payment callback works with, so it must run before the first payment. Nothing here runs per
 * frame: control enters only through the callback, which Destroy withdraws.
 */
#include "Client/Features/PayZoneModule/Systems/UnlockWorkersSystem.h"

#include "Client/Features/PayZoneModule/WorkerHiring.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNDebug.h"

#include <stdexcept>

namespace Client {

void UnlockWorkersSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_workersService || !_poolsService) {
        throw std::logic_error("UnlockWorkersSystem: no WorkersService or pool service is bound");
    }
    _world = systems.GetWorld();
    _points = &_world->Filter<WorkerPoint>().End();
    _paidZones = PayZoneHiding(*_world);
    _pointPool = &_world->GetPool<WorkerPoint>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    // The callback captures `this`, so the returned id is kept for Destroy to withdraw it.
    _handler = _workersService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { UnlockWorker(tag); });
}

void UnlockWorkersSystem::Destroy(engine::ecs::Systems& /*systems*/) {
    // Nothing to withdraw when Setup stopped early.
    if (_workersService && _handler != 0) {
        _workersService->OnPurchasedItemPay().Remove(_handler);
    }
}

void UnlockWorkersSystem::UnlockWorker(const Gannet::GNTag& tag) {
    if (!_workersService->IsUnlock(tag)) {
        return;
    }
    // Several points may share one tag; each of them gets its own worker.
    for (const int point : *_points) {
        if (_pointPool->Get(point).gnTag == tag) {
            SpawnAt(point);
        }
    }
    _paidZones.HideZonesOf(tag);
}

void UnlockWorkersSystem::SpawnAt(int point) {
    const WorkerPoint& settings = _pointPool->Get(point);
    const engine::Transform* place =
        _transforms->Has(point) ? _transforms->Get(point).instance : nullptr;
    // A negative entity covers both a failed spawn and a copy without an entity, so one check
    // serves for both.
    if (SpawnWorker(*_poolsService, *_world, settings, place).entity < 0) {
        Gannet::GNDebug::LogWarning(
            place ? &place->gameObject() : nullptr,
            "worker point: the pools give no worker '{0}' with an entity; nobody is hired here",
            engine::Excerpt(settings.gnPrefab.Name()));
    }
}

}  // namespace Client
