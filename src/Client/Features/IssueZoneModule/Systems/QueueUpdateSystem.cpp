/*
 * Turns the order of visitors in a marked queue into walking targets. Each Tick lays out the whole
 * line from its first point, so a removal at the front moves everybody up by one place. The
 * UpdateQueue mark is the request, and removing it keeps the work from repeating every frame.
 */
#include "Client/Features/IssueZoneModule/Systems/QueueUpdateSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"

namespace Client {

void QueueUpdateSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _queues = &_world->Filter<GettingZone>().Inc<UpdateQueue>().End();
    _gettingZones = &_world->GetPool<GettingZone>();
    _marks = &_world->GetPool<UpdateQueue>();
    _moveTargets = &_world->GetPool<MoveTarget>();
}

void QueueUpdateSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int queue : *_queues) {
        const GettingZone& zone = _gettingZones->Get(queue);
        if (!zone.firstQueuePoint) {
            ThrowBrokenLink("QueueUpdateSystem", EntityLabel(*_world, queue),
                            "has no first queue point");
        }
        const glm::vec3 front = zone.firstQueuePoint->position();
        // The line grows against the point's forward, so visitors face the front.
        const glm::vec3 back = -zone.firstQueuePoint->forward();
        for (std::size_t place = 0; place < zone.Queue.size(); ++place) {
            int visitor = 0;
            if (!zone.Queue[place].Unpack(_world, visitor)) {
                ThrowBrokenLink("QueueUpdateSystem", EntityLabel(*_world, queue),
                                "holds a visitor that is gone");
            }
            // A visitor still walking keeps its MoveTarget, which is overwritten with the new
            // place.
            MoveTarget& target = _moveTargets->Has(visitor) ? _moveTargets->Get(visitor)
                                                            : _moveTargets->Add(visitor);
            // With an Offset of 1, place 0 is the point itself and place 2 lies two units behind
            // it.
            target.position = front + back * (static_cast<float>(place) * Offset);
            target.rotation = zone.firstQueuePoint->rotation();
        }
        _marks->Del(queue);
    }
}

}  // namespace Client
