/*
 * Lets visitors from each beach's line onto the sand, at most one per beach in a frame. A beach
 * passes several gates in turn: it has a queue, the line is not empty, the first visitor stands at
 * its place, the sand has room and the delay has run. EnteredEntities is only read here, while the
 * line itself is shortened here.
 */
#include "Client/Features/BuyerModule/Systems/BeachQueueSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void BeachQueueSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    _settings = container.Resolve<GameSettingsService>();
    if (!_settings) {
        throw std::logic_error("BeachQueueSystem: no settings service is bound");
    }
    _world = systems.GetWorld();
    _places = BuyerPlaces(*_world, "BeachQueueSystem");
    _beaches = &_world->Filter<Beach>().Exc<Dirty>().End();
    _beachPool = &_world->GetPool<Beach>();
    _moveTargets = &_world->GetPool<MoveTarget>();
    _waits = &_world->GetPool<Wait>();
    _queueMarks = &_world->GetPool<UpdateQueue>();
}

void BeachQueueSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beachEntity : *_beaches) {
        Beach& beach = _beachPool->Get(beachEntity);
        if (!_places.HasQueue(beachEntity)) {
            continue;
        }
        const int queue = _places.BeachQueue(beachEntity);
        GettingZone& line = _places.Line(queue);
        if (line.Queue.empty()) {
            continue;
        }
        int first = 0;
        if (!line.Queue.front().Unpack(_world, first)) {
            ThrowBrokenLink("BeachQueueSystem", EntityLabel(*_world, queue),
                            "holds a visitor that is gone");
        }
        // Not before the first in line has reached its place, and not onto a full beach.
        if (_moveTargets->Has(first) || static_cast<int>(beach.EnteredEntities.size()) >=
                                            _settings->ZoneSettings().MaxCountInBeachZone()) {
            continue;
        }
        // The timer runs only while the gates above are open and keeps its value when they shut.
        // With enterDelay 1.0 and frames of 0.4 s it goes 0.4, 0.8, 1.2, and the fourth such frame
        // lets the visitor in.
        if (beach.timer < beach.enterDelay) {
            beach.timer += time().deltaTime();
            continue;
        }
        beach.timer = 0.0f;
        line.Queue.erase(line.Queue.begin());
        if (_waits->Has(first)) {
            _waits->Del(first);
        }
        if (!_queueMarks->Has(queue)) {
            _queueMarks->Add(queue);
        }
    }
}

}  // namespace Client
