/*
 * Turns the phase marks of each generator that has an animator into one animator bool, polled on
 * each pass rather than set when a phase changes.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneAnimationSystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void GeneratorZoneAnimationSystem::Setup(engine::ecs::Systems& systems,
                                         Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _machines = &world.Filter<GeneratorZone>().Inc<AnimatorRef>().End();
    _animators = &world.GetPool<AnimatorRef>();
    _pickups = &world.GetPool<GeneratorPickup>();
    _drops = &world.GetPool<GeneratorDrop>();
}

void GeneratorZoneAnimationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int machine : *_machines) {
        engine::Animator* animator = _animators->Get(machine).instance;
        if (!animator) {
            throw std::logic_error(
                "GeneratorZoneAnimationSystem: a generator's AnimatorRef has no animator");
        }
        // Nothing has to reset the bool, since it is worked out afresh here. Over one cycle it
        // reads true (pickup), false (crafting), true (drop), false (cooldown).
        animator->SetBool(AnimatorHashStrings::Work_b,
                          _pickups->Has(machine) || _drops->Has(machine));
    }
}

}  // namespace Client
