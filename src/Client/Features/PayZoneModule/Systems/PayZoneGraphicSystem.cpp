/*
 * Pops the markings of pay zones up and back with scale tweens. It stores no popped flag: each
 * tick it works out what is due from the pending timers, the marking's present scale and whether a
 * tween is running. A change that comes during a tween is picked up on a later tick, once that
 * tween has ended.
 */
#include "Client/Features/PayZoneModule/Systems/PayZoneGraphicSystem.h"

#include "Engine/App/Runtime.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <glm/gtx/norm.hpp>

namespace Client {

namespace {

bool ScaleIs(const engine::Transform& transform, float uniform) {
    // The distance is squared, so 1e-10 allows a difference of about 0.00001; an exact comparison
    // could miss a scale that ends a rounding error away.
    return glm::distance2(transform.localScale(), glm::vec3(uniform)) < 1e-10f;
}

}  // namespace

void PayZoneGraphicSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _zones = &_world->Filter<PayZone>().Inc<PayZoneGraphic>().End();
    _timers = &_world->Filter<InteractionZoneTimer>().End();
    _graphics = &_world->GetPool<PayZoneGraphic>();
    _timerPool = &_world->GetPool<InteractionZoneTimer>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void PayZoneGraphicSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        const PayZoneGraphic& graphic = _graphics->Get(zone);
        if (!graphic.graphicTransform) {
            continue;
        }
        engine::Transform& marking = *graphic.graphicTransform;
        engine::Tweens& tweens = engine::Runtime::Of(marking.gameObject().graph()).tweens;
        const bool waited = IsWaited(_world->PackEntity(zone));
        // Popped up is told by 1.1, whatever the target: the authored pop is 1.1.
        if (waited && !tweens.IsTweening(marking) && !ScaleIs(marking, 1.1f)) {
            tweens.Scale(marking, graphic.targetScale, graphic.animTime);
        }
        // When the wait ends in admission, CanInteract takes over from the timer and holds the
        // marking up; without that test it would shrink under the player standing there.
        if (!waited && !_canInteract->Has(zone) && !_timerPool->Has(zone) &&
            !tweens.IsTweening(marking) && !ScaleIs(marking, 1.0f)) {
            tweens.Scale(marking, 1.0f, graphic.animTime);
        }
    }
}

// A timer names its zone by packed handle and may sit on another entity, so the zone's own
// components cannot answer this and the pending timers are searched.
bool PayZoneGraphicSystem::IsWaited(engine::ecs::PackedEntity zone) {
    for (const int timer : *_timers) {
        if (_timerPool->Get(timer).InteractionZonePackedEntity == zone) {
            return true;
        }
    }
    return false;
}

}  // namespace Client
