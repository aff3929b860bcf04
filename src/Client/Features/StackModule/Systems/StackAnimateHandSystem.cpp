/*
 * Polls each stack's item count every tick and mirrors it into an animator flag, so nothing has to
 * signal when items come or go.
 */
#include "Client/Features/StackModule/Systems/StackAnimateHandSystem.h"

#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"

namespace Client {

void StackAnimateHandSystem::Setup(engine::ecs::Systems& systems,
                                   Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _stacks = &world.Filter<Stack>().Inc<StackAnimateHand>().End();
}

void StackAnimateHandSystem::Tick(engine::ecs::Systems& /*systems*/) {
    // StackPickupSystem adds an entry on acceptance, so the flag can turn true while the first
    // item is still flying.
    _stacks->Each<Stack, StackAnimateHand>([](int, const Stack& stack, StackAnimateHand& hand) {
        // The authoring checked the animator is set.
        hand.animatorReference->SetBool(hand.setParameter,
                                        Extensions::CountValue(stack.StacksContent) > 0);
    });
}

}  // namespace Client
