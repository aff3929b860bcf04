/*
 * Answers the stack questions that several systems share. The free functions work out a capacity,
 * build a transfer request and pick a live handle, while StackRules looks up stacks and moves
 * claims through pools cached at construction. A transfer typically joins them: ClaimFor builds
 * the request that Retarget then puts on the item.
 */
#include "Client/Features/StackModule/StackRules.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Core/Excerpt.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/GNTagMatching.h"

#include <algorithm>
#include <cmath>

namespace Client {

namespace {

// Far beyond any stack's upgrade, and still a float that converts to an int exactly.
constexpr float kMostItems = 1.0e6f;

}  // namespace

int StackCapacity(const Stack& stack, const PlayerParametersService& parameters) {
    if (!stack.isPlayerStack) {
        return stack.maxObjStackCount;
    }
    const Gannet::GNTag& tag = Gannet::Generated::GNTags::PlayerParameters__StackCapacity();
    if (!parameters.HasElement(tag)) {
        return 0;
    }
    // Infinity passes the test below and is cut to 1,000,000 before the cast, since converting a
    // float outside int's range is undefined.
    const float upgrade = parameters.GetCurrentUpgradeValue(tag);
    // A value no count can be (a bad remote value) holds nothing rather than overflowing.
    if (!(upgrade >= 0.0f)) {
        // NaN ends here too, because every ordered comparison with it is false; testing for
        // upgrade < 0 would let it through.
        return 0;
    }
    // nearbyint rounds in the default mode, to the nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::min(upgrade, kMostItems)));
}

PickupAction ClaimFor(const Pickup& pickup, engine::ecs::PackedEntity owner) {
    PickupAction request;
    request.PickupTargetPackedEntity = owner;
    request.DestroyOnComplete = pickup.destroyOnComplete;
    request.AddToItem = pickup.addToItem;
    request.ItemCount = pickup.count;
    return request;
}

bool FirstAlive(const Gannet::GNPackedEntitySet& set, const engine::ecs::World& world,
                engine::ecs::PackedEntity& handle) {
    // A handle can outlive its entity, so each is unpacked until one succeeds. The entity number
    // is dropped, as the caller gets the handle.
    for (const engine::ecs::PackedEntity candidate : set) {
        int entity = 0;
        if (candidate.Unpack(&world, entity)) {
            handle = candidate;
            return true;
        }
    }
    return false;
}

// The world and the text behind the system name must outlive this object, which keeps only a
// pointer and a view.
StackRules::StackRules(engine::ecs::World& world, std::string_view system)
    : world_(&world),
      system_(system),
      stacks_(&world.GetPool<Stack>()),
      parents_(&world.GetPool<StackParent>()),
      actions_(&world.GetPool<PickupAction>()),
      wasPickups_(&world.GetPool<WasPickup>()),
      inStacks_(&world.GetPool<InStack>()),
      moves_(&world.GetPool<StackMove>()) {}

Stack& StackRules::StackFor(int owner, const std::vector<Gannet::GNTag>* tags) const {
    return stacks_->Get(StackOwnerFor(owner, tags));
}

int StackRules::StackOwnerFor(int owner, const std::vector<Gannet::GNTag>* tags) const {
    // A StackParent takes precedence: an owner that has one never falls back to a Stack of its
    // own.
    if (!parents_->Has(owner)) {
        if (!stacks_->Has(owner)) {
            ThrowBrokenLink(system_, EntityLabel(*world_, owner), "has no Stack");
        }
        return owner;
    }
    for (const StackChild& child : parents_->Get(owner).stacks) {
        if (!Gannet::HasTag(&child.ItemsTag(), tags)) {
            continue;
        }
        const int entity =
            RequireLinkedEntity(system_, *world_, owner, child.StackObject(), "child stack");
        // The first matching child is final. If it has no Stack the search fails here, even when a
        // later child would match too, so the order of the list matters.
        if (!stacks_->Has(entity)) {
            ThrowBrokenLink(system_, ObjectLabel(*child.StackObject()), "has no Stack");
        }
        return entity;
    }
    ThrowBrokenLink(system_, EntityLabel(*world_, owner),
                    tags && !tags->empty()
                        ? "has no child stack for '" + engine::Excerpt(tags->front().Name()) + "'"
                        : "has no child stack");
}

// PickupAction is what tells a claimed item from a free one. The request must not refer to the
// item's own PickupAction, which is deleted before the request is copied.
void StackRules::Retarget(int item, const PickupAction& request) const {
    if (actions_->Has(item)) {
        wasPickups_->Del(item);
        inStacks_->Del(item);
        moves_->Del(item);
        actions_->Del(item);
    }
    actions_->Add(item) = request;
}

}  // namespace Client
