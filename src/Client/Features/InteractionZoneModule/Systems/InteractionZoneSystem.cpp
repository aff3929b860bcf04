/*
 * Turns the trigger events of full zones into pending admissions and takes them back. An enter
 * event creates a timer entity, which InteractionZoneTimerSystem counts down into an admission; an
 * exit event undoes whichever stage the entity has reached, waiting or admitted. Both paths share
 * one tag test, and a lookup over the timers keeps a zone from having two for the same entity.
 */
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneSystem.h"

#include "Engine/Ecs/World.h"
#include "Gannet/Tags/GNTagMatching.h"

namespace Client {

void InteractionZoneSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _zones = &_world->Filter<InteractionZone>().End();
    _timers = &_world->Filter<InteractionZoneTimer>().End();
    _interactionZones = &_world->GetPool<InteractionZone>();
    _timerPool = &_world->GetPool<InteractionZoneTimer>();
    _enters = &_world->GetPool<Gannet::GNTrigger3D_Enter>();
    _exits = &_world->GetPool<Gannet::GNTrigger3D_Exit>();
    _tags = &_world->GetPool<Gannet::TagRef>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void InteractionZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        if (_enters->Has(zone)) {
            OnEnter(zone, _enters->Get(zone).Other);
        }
        // Exits are handled after enters, so they have the last word on an entity listed in both
        // during one step.
        if (_exits->Has(zone)) {
            OnExit(zone, _exits->Get(zone).Other);
        }
    }
}

bool InteractionZoneSystem::HasTimerWithInteracting(engine::ecs::PackedEntity zone,
                                                    engine::ecs::PackedEntity entity,
                                                    int& timerEntity) {
    for (const int timer : *_timers) {
        const InteractionZoneTimer& pending = _timerPool->Get(timer);
        if (pending.InteractionZonePackedEntity == zone &&
            pending.InteractingPackedEntity == entity) {
            timerEntity = timer;
            return true;
        }
    }
    timerEntity = -1;
    return false;
}

int InteractionZoneSystem::AcceptedEntity(const InteractionZone& zone,
                                          engine::ecs::PackedEntity handle) const {
    int entity = -1;
    // A handle whose entity has died, or one without TagRef, is turned away before the zone's tags
    // are compared.
    if (!handle.Unpack(_world, entity) || !_tags->Has(entity)) {
        return -1;
    }
    return Gannet::HasTag(&_tags->Get(entity).tags, &zone.canInteractTags) ? entity : -1;
}

void InteractionZoneSystem::OnEnter(int zone, const Gannet::GNPackedEntitySet& entered) {
    const InteractionZone& settings = _interactionZones->Get(zone);
    const engine::ecs::PackedEntity zoneHandle = _world->PackEntity(zone);
    for (const engine::ecs::PackedEntity handle : entered) {
        if (AcceptedEntity(settings, handle) < 0) {
            continue;
        }
        int timer = -1;
        // Both stages are checked because the timer is deleted on admission: the timer lookup
        // alone would start a second wait for an entity already inside.
        const bool admitted = _canInteract->Has(zone) &&
                              _canInteract->Get(zone).InteractingPackedEntity.Contains(handle);
        if (admitted || HasTimerWithInteracting(zoneHandle, handle, timer)) {
            continue;
        }
        InteractionZoneTimer& pending = _timerPool->Add(_world->NewEntity());
        // Even a delay of 0 goes through a timer, so the entity is admitted when the timer system
        // next runs, not here.
        pending.Timer = settings.delayToCanInteract;
        pending.InteractionZonePackedEntity = zoneHandle;
        pending.InteractingPackedEntity = handle;
    }
}

void InteractionZoneSystem::OnExit(int zone, const Gannet::GNPackedEntitySet& left) {
    const InteractionZone& settings = _interactionZones->Get(zone);
    const engine::ecs::PackedEntity zoneHandle = _world->PackEntity(zone);
    for (const engine::ecs::PackedEntity handle : left) {
        if (AcceptedEntity(settings, handle) < 0) {
            continue;
        }
        // Does nothing for an entity that is still waiting, so the stage need not be known first.
        Dismiss(*_canInteract, zone, handle);
        int timer = -1;
        if (HasTimerWithInteracting(zoneHandle, handle, timer)) {
            // A timer left behind would run out and admit an entity that has already gone. The
            // scan over the timers has ended by now, so none is deleted while it runs.
            _world->DelEntity(timer);
        }
    }
}

}  // namespace Client
