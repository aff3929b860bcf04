#pragma once
// What the generator systems share: which items in a stack are ready to be taken, and finding the
// Stack behind an authored stack object. GeneratorRules keeps the pools it reads; a system makes
// one in its Setup.

#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

class GeneratorRules {
public:
    GeneratorRules() = default;
    explicit GeneratorRules(engine::ecs::World& world);

    /// The item of `handle` when it is ready: alive, resting in a stack (InStack) and not held
    /// back by a PickupIgnoreTimer; else -1.
    int ReadyItem(engine::ecs::PackedEntity handle) const;
    /// The ready items of `stack`, all columns together.
    int CountReady(const Stack& stack) const;
    /// The entity of `object` when it is set, alive and carries a Stack; else -1.
    int StackEntity(const engine::GameObject* object) const;

private:
    engine::ecs::World* world_ = nullptr;
    engine::ecs::Pool<Stack>* stacks_ = nullptr;
    engine::ecs::Pool<InStack>* inStacks_ = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* ignoreTimers_ = nullptr;
};

}  // namespace Client
