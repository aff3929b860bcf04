#pragma once
// The rules the stack and zone systems share: a stack's capacity, which of an owner's stacks
// takes items of some tags, and handing an item to a new owner. StackRules keeps the pools it
// reads; a system makes one in its Setup.

#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"
#include "Gannet/Tags/GNTag.h"

#include <string_view>
#include <vector>

namespace Client {

class PlayerParametersService;

/// The most items `stack` holds, all columns together; -1 for no limit. A player stack holds the
/// "PlayerParameters/StackCapacity" upgrade rounded to the nearest whole number, ties to even
/// (4.5 holds 4, 5.5 holds 6), and nothing without that upgrade or with a negative one; any
/// other its maxObjStackCount.
int StackCapacity(const Stack& stack, const PlayerParametersService& parameters);

/// The request that gives an item with `pickup` settings to `owner`.
PickupAction ClaimFor(const Pickup& pickup, engine::ecs::PackedEntity owner);

/// The first handle of `set`, in set order, that is alive in `world`, in `handle`; false (and
/// `handle` left as it is) when none is.
bool FirstAlive(const Gannet::GNPackedEntitySet& set, const engine::ecs::World& world,
                engine::ecs::PackedEntity& handle);

class StackRules {
public:
    StackRules() = default;
    /// Rules over `world` for `system`, whose name their errors give.
    StackRules(engine::ecs::World& world, std::string_view system);

    /// The stack of `owner` that takes items tagged `tags`: its own Stack when it has no
    /// StackParent, else the Stack of the first child whose item tags share one with `tags`
    /// (a child listing no tags takes anything). Throws std::logic_error (a broken scene link)
    /// when no child matches, the child's object has no live entity, or the owner or child has
    /// no Stack.
    Stack& StackFor(int owner, const std::vector<Gannet::GNTag>* tags) const;
    /// The entity whose Stack StackFor gives, with the same errors.
    int StackOwnerFor(int owner, const std::vector<Gannet::GNTag>* tags) const;

    /// Hands `item` to a new owner: a claimed item lets go of its old stack (its WasPickup,
    /// InStack and PickupAction go, and its flight there ends where it is), then `request` is
    /// added for StackPickupSystem to accept or refuse. The caller removes the item's entry from
    /// its old column.
    void Retarget(int item, const PickupAction& request) const;

private:
    engine::ecs::World* world_ = nullptr;
    std::string_view system_;
    engine::ecs::Pool<Stack>* stacks_ = nullptr;
    engine::ecs::Pool<StackParent>* parents_ = nullptr;
    engine::ecs::Pool<PickupAction>* actions_ = nullptr;
    engine::ecs::Pool<WasPickup>* wasPickups_ = nullptr;
    engine::ecs::Pool<InStack>* inStacks_ = nullptr;
    engine::ecs::Pool<StackMove>* moves_ = nullptr;
};

}  // namespace Client
