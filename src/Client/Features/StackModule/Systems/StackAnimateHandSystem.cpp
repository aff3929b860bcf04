#include "Client/Features/StackModule/Systems/StackAnimateHandSystem.h"

#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"

namespace Client {

void StackAnimateHandSystem::Setup(engine::ecs::Systems& systems,
                                   Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _stacks = &world.Filter<Stack>().Inc<StackAnimateHand>().End();
    _stackPool = &world.GetPool<Stack>();
    _hands = &world.GetPool<StackAnimateHand>();
}

void StackAnimateHandSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int owner : *_stacks) {
        // The authoring checked the animator is set.
        const StackAnimateHand& hand = _hands->Get(owner);
        hand.animatorReference->SetBool(
            hand.setParameter, Extensions::CountValue(_stackPool->Get(owner).StacksContent) > 0);
    }
}

}  // namespace Client
