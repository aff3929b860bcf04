/*
 * Recomputes item positions from the current column contents instead of adjusting them step by
 * step. Tick picks the stacks that need it, by mark or by HasFlight, and Relay walks each column
 * from the bottom up, summing half heights. The entries' stored Position is neither read nor
 * changed here; the results go to the flight's Offset or to the item's transform.
 */
#include "Client/Features/StackModule/Systems/StackUpdateSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"

namespace Client {

void StackUpdateSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _stacks = &_world->Filter<Stack>().End();
    _stackPool = &_world->GetPool<Stack>();
    _marks = &_world->GetPool<StackUpdate>();
    _moves = &_world->GetPool<StackMove>();
    _inStacks = &_world->GetPool<InStack>();
    _bounds = &_world->GetPool<BoundsRef>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void StackUpdateSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int owner : *_stacks) {
        const Stack& stack = _stackPool->Get(owner);
        // The mark is tested first, which spares marked stacks the search through their columns.
        // It is only read here, not removed.
        if (!_marks->Has(owner) && !HasFlight(stack)) {
            continue;
        }
        for (const std::vector<StackContent>& column : stack.StacksContent) {
            Relay(column);
        }
    }
}

bool StackUpdateSystem::HasFlight(const Stack& stack) const {
    for (const std::vector<StackContent>& column : stack.StacksContent) {
        for (const StackContent& entry : column) {
            int item = 0;
            if (entry.StackObject.Unpack(_world, item) && _moves->Has(item)) {
                return true;
            }
        }
    }
    return false;
}

// The first item's centre sits on the anchor itself. Live items with half heights 0.5, 0.25 and
// 0.25 are laid at 0, 0.75 and 1.25.
void StackUpdateSystem::Relay(const std::vector<StackContent>& column) {
    glm::vec3 start{0.0f};
    int below = -1;
    for (const StackContent& entry : column) {
        int item = 0;
        const bool alive = entry.StackObject.Unpack(_world, item);
        // A dead entry still takes its place in the count: the next item does not rest on it.
        if (alive && below >= 0) {
            start += engine::kUp * (HalfHeight(item) + HalfHeight(below));
        }
        below = alive ? item : -1;
        if (!alive) {
            continue;
        }
        // A flying item is still in world space, so just its aim changes; StackMoveSystem uses the
        // new Offset on its next tick and as the landing place. A resting one is a child of the
        // anchor, so its local position can be set directly.
        if (_moves->Has(item)) {
            _moves->Get(item).Offset = start;
        } else if (_inStacks->Has(item)) {
            RequireTransform("StackUpdateSystem", *_transforms, item).SetLocalPosition(start);
        }
    }
}

// An item without bounds counts as having no height, so it adds nothing to the spacing.
float StackUpdateSystem::HalfHeight(int item) const {
    return _bounds->Has(item) ? _bounds->Get(item).bounds.extents.y : 0.0f;
}

}  // namespace Client
