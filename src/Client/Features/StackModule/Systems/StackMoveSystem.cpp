/*
 * Carries accepted items from where they were picked up to their place in a stack. Tick turns the
 * elapsed share of the flight time into a blend towards the anchor, and once that share reaches 1
 * calls Land, which swaps the flight state for the resting one. StackPickupSystem supplies the
 * StackMove, and StackUpdateSystem may change its Offset during the flight, so the target is
 * worked out afresh each tick.
 */
#include "Client/Features/StackModule/Systems/StackMoveSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Client {

void StackMoveSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _flights = &_world->Filter<StackMove>().Inc<PickupAction>().Inc<Spawned>().Exc<InStack>().End();
    _moves = &_world->GetPool<StackMove>();
    _actions = &_world->GetPool<PickupAction>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _tags = &_world->GetPool<Gannet::TagRef>();
    _inStacks = &_world->GetPool<InStack>();
    _destroys = &_world->GetPool<Client::Destroy>();
    _addItems = &_world->GetPool<StackAddItem>();
}

void StackMoveSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int item : *_flights) {
        StackMove& move = _moves->Get(item);
        engine::Transform& transform = RequireTransform("StackMoveSystem", *_transforms, item);
        if (!move.TargetTransform) {
            ThrowBrokenLink("StackMoveSystem", EntityLabel(*_world, item),
                            "flies to no target transform");
        }
        // The path is computed in world space; an item left under a moving parent would be dragged
        // along by it.
        if (transform.parent()) {
            transform.SetParent(nullptr, true);
        }
        // A flight of no time lands at once.
        const float t = move.MaxTimer > 0.0f ? move.Timer / move.MaxTimer : 1.0f;
        const float progress = std::clamp(t, 0.0f, 1.0f);
        glm::vec3 target = move.TargetTransform->position() + move.Offset;
        target.y += move.MoveCurve.Evaluate(t);
        const glm::vec3 current = transform.position();
        // The blend starts from the current position, not the launch point, so it speeds up as
        // progress grows: 0.5 closes half of the gap that is left, and 1 lands exactly on the
        // target.
        transform.SetPositionAndRotation(
            current + (target - current) * progress,
            engine::Nlerp(transform.rotation(), move.TargetTransform->rotation(), progress));
        if (t >= 1.0f) {
            Land(item, transform, move);
        } else {
            // Advanced after the move, so a timed flight spends its first tick at t = 0, without
            // shifting the item.
            move.Timer += frameTime;
        }
    }
}

void StackMoveSystem::Land(int item, engine::Transform& transform, const StackMove& move) {
    transform.SetParent(move.TargetTransform, false);
    transform.SetLocalPosition(move.Offset);
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    const PickupAction& action = _actions->Get(item);
    // Just the first tag names what is credited; an item without tags lands normally but credits
    // nothing.
    if (action.AddToItem && _tags->Has(item) && !_tags->Get(item).tags.empty()) {
        StackAddItem& credit = _addItems->Add(_world->NewEntity());
        credit.itemTag = _tags->Get(item).tags.front();
        credit.count = action.ItemCount;
    }
    _inStacks->Add(item);
    if (move.DestroyOnComplete && !_destroys->Has(item)) {
        _destroys->Add(item).DelayTimer = 0.0f;
    }
    // `move` refers to this very component, so it goes last; neither Land nor Tick may read it
    // afterwards.
    _moves->Del(item);
}

}  // namespace Client
