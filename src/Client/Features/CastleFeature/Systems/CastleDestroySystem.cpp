/*
 * Takes a castle from the DestroyCastle mark to the Destroy mark. The first Tick starts the
 * animation and the sound, each Tick with time left counts destroyDelay down, and the one that
 * finds it at zero or below restores the animator, frees the point and removes DestroyCastle.
 */
#include "Client/Features/CastleFeature/Systems/CastleDestroySystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Engine/Animation/Animator.h"

namespace Client {

void CastleDestroySystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _rules = CastleRules(world, "CastleDestroySystem");
    _collapsing = &world.Filter<Castle>().Inc<AnimatorRef>().Inc<DestroyCastle>().End();
    _breaking = &world.GetPool<DestroyCastle>();
    _animators = &world.GetPool<AnimatorRef>();
    _links = &world.GetPool<Link>();
    _holds = &world.GetPool<Hold>();
    _destroys = &world.GetPool<Client::Destroy>();
}

void CastleDestroySystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int castle : *_collapsing) {
        DestroyCastle& collapse = _breaking->Get(castle);
        // A delay of zero from the start skips the animation and the sound and finishes at once.
        if (collapse.destroyDelay > 0.0f) {
            if (!collapse.isSetup) {
                _animators->Get(castle).instance->SetTrigger(AnimatorHashStrings::Down);
                _rules.Stretch(castle, collapse.destroyDelay);
                collapse.isSetup = true;
                SoundService::PlayOn(_sounds, Sound::CastleBroken);
            }
            collapse.destroyDelay -= time().deltaTime();
            continue;
        }
        _rules.Unstretch(castle);
        // CastleSpawnSystem set this Link; until Hold comes off the point, CastleSelectionSystem
        // passes it over.
        if (_links->Has(castle)) {
            _holds->Del(_rules.Alive(castle, _links->Get(castle).LinkedEntity, "castle point"));
        }
        if (!_destroys->Has(castle)) {
            _destroys->Add(castle);
        }
        // Left on, it would bring the castle through the finishing steps again on the next Tick.
        _breaking->Del(castle);
    }
}

}  // namespace Client
