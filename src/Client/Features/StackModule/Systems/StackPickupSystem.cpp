/*
 * Decides whether a claimed item may join its target's stack, and if so reserves its place and
 * launches it. Tick resolves the target and checks the room; Accept records the entry and creates
 * the StackMove that StackMoveSystem flies. As the entry is written at acceptance, items still in
 * flight already count towards capacity, and several claims in one tick cannot share the last free
 * place.
 */
#include "Client/Features/StackModule/Systems/StackPickupSystem.h"

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void StackPickupSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_parameters) {
        throw std::logic_error("StackPickupSystem: no PlayerParametersService is bound");
    }
    _world = systems.GetWorld();
    _rules = StackRules(*_world, "StackPickupSystem");
    _requests = &_world->Filter<PickupAction>().Inc<Spawned>().Exc<WasPickup>().End();
    _actions = &_world->GetPool<PickupAction>();
    _moves = &_world->GetPool<StackMove>();
    _wasPickups = &_world->GetPool<WasPickup>();
    _bounds = &_world->GetPool<BoundsRef>();
    _tags = &_world->GetPool<Gannet::TagRef>();
}

void StackPickupSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int item : *_requests) {
        const PickupAction request = _actions->Get(item);
        int target = 0;
        if (!request.PickupTargetPackedEntity.Unpack(_world, target)) {
            continue;
        }
        Stack& stack = _rules.StackFor(target, _tags->Has(item) ? &_tags->Get(item).tags : nullptr);
        const int capacity = StackCapacity(stack, *_parameters);
        // -1 means unlimited. An item consumed on landing takes no entry, so a full stack still
        // accepts it. Otherwise, with capacity 10, a count of 9 accepts and 10 refuses.
        if (capacity == -1 || request.DestroyOnComplete ||
            Extensions::CountValue(stack.StacksContent) < capacity) {
            Accept(item, request, stack);
        } else {
            _actions->Del(item);
        }
    }
}

void StackPickupSystem::Accept(int item, const PickupAction& request, Stack& stack) {
    // The authoring checked the stack has at least one column.
    const int column = Extensions::GetIndexWithMinCount(stack.StacksContent);
    glm::vec3 offset{0.0f};
    if (!request.DestroyOnComplete) {
        std::vector<StackContent>& entries = stack.StacksContent[column];
        // Computed before the new entry is added, because GetOffset takes the column's last entry
        // as the item below.
        offset = GetOffset(BoundsOf(item), entries);
        stack.MakeRoom(entries);
        entries.emplace_back(_world->PackEntity(item), offset);
    }
    StackMove& move = _moves->Add(item);
    // Anchors and columns share their index, so the stack needs an anchor for every column.
    move.TargetTransform = stack.stackTargetTransforms[column];
    move.Offset = offset;
    move.Timer = 0.0f;
    move.MaxTimer = stack.pickupTime;
    move.DestroyOnComplete = request.DestroyOnComplete;
    move.MoveCurve = stack.moveCurve;
    // Takes the item out of this system's filter while its PickupAction stays, which
    // StackMoveSystem needs for the flight and the landing.
    _wasPickups->Add(item);
}

glm::vec3 StackPickupSystem::GetOffset(const engine::Bounds& bounds,
                                       const std::vector<StackContent>& column) const {
    int last = 0;
    if (column.empty() || !column.back().StackObject.Unpack(_world, last)) {
        return bounds.extents;
    }
    const glm::vec3& below = column.back().Position;
    // Centre to centre, the distance is the sum of both half heights: an item of 0.25 on one of
    // 0.5 centred at 1.0 rests at 1.75.
    return {below.x, below.y + bounds.extents.y + BoundsOf(last).extents.y, below.z};
}

const engine::Bounds& StackPickupSystem::BoundsOf(int item) const {
    // Static, so the returned reference stays valid after the call.
    static const engine::Bounds kNone;
    return _bounds->Has(item) ? _bounds->Get(item).bounds : kNone;
}

}  // namespace Client
