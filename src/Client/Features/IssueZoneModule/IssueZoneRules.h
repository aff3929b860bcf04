#pragma once
// The rules the counter systems share: finding the entities a counter names, whether a visitor
// has empty hands to take a product, and which stock item is handed out next. IssueZoneRules
// keeps the pools it reads; a system makes one in its Setup.

#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/GivingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

namespace Client {

/// The entities of a counter's serving spot and queue, with their components.
struct CounterPlaces {
    int servingSpot = -1;
    const GivingZone* giving = nullptr;
    int queue = -1;
    GettingZone* line = nullptr;
};

class IssueZoneRules {
public:
    IssueZoneRules() = default;
    explicit IssueZoneRules(engine::ecs::World& world);

    /// The live entity of a scene object the counter names. Throws std::logic_error (a broken
    /// scene link) for a null object or one without a live entity.
    int Require(const engine::GameObject* object) const;
    /// The serving spot and queue of `zone`. Throws std::logic_error when either has no entity
    /// or lacks its GivingZone or GettingZone.
    CounterPlaces Places(const IssueZone& zone) const;
    /// The Stack of the object the counter names. Throws std::logic_error as Require does, and
    /// for an entity without a Stack.
    Stack& RequireStack(const engine::GameObject* object) const;

    /// Whether `visitor` has empty hands: nothing in its own Stack or, for a visitor with
    /// several stacks, in the first that takes loungers (false when it has none). Throws
    /// std::logic_error for a dead visitor, a lounger stack without a live entity, or a visitor
    /// without the stack asked about.
    bool CanGiveProduct(engine::ecs::PackedEntity visitor) const;
    /// The column whose top item is handed out next: the last column whose last entry is alive
    /// and rests there; -1 when the stock has none.
    int StockColumn(const Stack& stock) const;

private:
    engine::ecs::World* world_ = nullptr;
    engine::ecs::Pool<GivingZone>* giving_ = nullptr;
    engine::ecs::Pool<GettingZone>* getting_ = nullptr;
    engine::ecs::Pool<Stack>* stacks_ = nullptr;
    engine::ecs::Pool<StackParent>* parents_ = nullptr;
    engine::ecs::Pool<InStack>* inStacks_ = nullptr;
};

}  // namespace Client
