/*
 * Turns a request to throw an item into the data of its flight, once per request. Tick copies the
 * item's ThrowAway settings into a new ThrowAwayMove, adds WasThrown and plays the sound; it does
 * not move the item itself.
 */
#include "Client/Features/SeaItemModule/Systems/ThrowAwayActionSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"

namespace Client {

void ThrowAwayActionSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    // Either marker keeps an item out, so WasThrown still blocks a second set-up if ThrowAwayMove
    // is removed while ThrowAwayAction remains.
    _triggered = &world.Filter<ThrowAway>()
                      .Inc<ThrowAwayAction>()
                      .Exc<ThrowAwayMove>()
                      .Exc<WasThrown>()
                      .End();
    _throws = &world.GetPool<ThrowAway>();
    _moves = &world.GetPool<ThrowAwayMove>();
    _thrown = &world.GetPool<WasThrown>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void ThrowAwayActionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int item : *_triggered) {
        const ThrowAway& settings = _throws->Get(item);
        ThrowAwayMove& move = _moves->Add(item);
        // The start is a copied position, fixed at this moment, while the target is kept as a
        // transform.
        move.StartPosition =
            RequireTransform("ThrowAwayActionSystem", *_transforms, item).position();
        move.TargetTransform = settings.throwTargetTransform;
        move.MaxTimer = settings.throwMoveDuration;
        move.MoveCurve = settings.throwMoveCurve;
        _thrown->Add(item);
        SoundService::PlayOn(_sounds, Sound::SeaItemThrown);
    }
}

}  // namespace Client
