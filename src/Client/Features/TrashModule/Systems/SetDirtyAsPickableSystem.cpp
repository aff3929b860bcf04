/*
 * Hands a used lounger back for collection and releases the point it stood on. Tick resolves the
 * lounger through the point's Link, updates the lounger, and clears the point last.
 */
#include "Client/Features/TrashModule/Systems/SetDirtyAsPickableSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ecs/World.h"

namespace Client {

void SetDirtyAsPickableSystem::Setup(engine::ecs::Systems& systems,
                                     Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _dirtyPoints = &_world->Filter<LoungerPoint>().Inc<Hold>().Inc<Dirty>().End();
    _links = &_world->GetPool<Link>();
    _dirty = &_world->GetPool<Dirty>();
    _holds = &_world->GetPool<Hold>();
    _notPickable = &_world->GetPool<NotPickable>();
    _animations = &_world->GetPool<PickupAnimation>();
}

void SetDirtyAsPickableSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int point : *_dirtyPoints) {
        // A point without a Link gets an empty handle, so RequireAlive deals with it just as with
        // a lounger that has died.
        const engine::ecs::PackedEntity handle =
            _links->Has(point) ? _links->Get(point).LinkedEntity : engine::ecs::PackedEntity();
        const int lounger =
            RequireAlive("SetDirtyAsPickableSystem", *_world, point, handle, "lounger");
        _notPickable->Del(lounger);
        if (_animations->Has(lounger)) {
            const PickupAnimation& animation = _animations->Get(lounger);
            if (animation.objectAnimator) {
                animation.objectAnimator->SetBool(animation.pickAnimatorParameter, true);
                animation.objectAnimator->SetBool(animation.dropAnimatorParameter, false);
            }
        }
        // The Link goes only after its handle has been read. Losing Dirty and Hold takes the point
        // out of the filter, so it is handled once.
        _links->Del(point);
        _dirty->Del(point);
        _holds->Del(point);
    }
}

}  // namespace Client
