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

#include <string_view>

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
    /// Rules over `world` for `system`, whose name their errors give.
    IssueZoneRules(engine::ecs::World& world, std::string_view system);

    // `counter` is the entity whose IssueZone is `zone`; the errors name it. Each of these
    // throws std::logic_error (a broken scene link) for a named object that is null or has no
    // live entity, or lacks the component asked for.

    /// The serving spot and queue of the counter, with their GivingZone and GettingZone.
    CounterPlaces Places(int counter, const IssueZone& zone) const;
    /// The entity of the counter's product stock, and its Stack.
    int StockOwner(int counter, const IssueZone& zone) const;
    Stack& Stock(int counter, const IssueZone& zone) const;
    /// The entity of the stack the counter's payments fly onto.
    int CashOwner(int counter, const IssueZone& zone) const;

    /// Whether the live `visitor` has empty hands: nothing in its own Stack or, for a visitor
    /// with several stacks, in the first that takes loungers (false when it has none). Throws
    /// std::logic_error for a lounger stack without a live entity, or a visitor without the
    /// stack asked about.
    bool CanGiveProduct(int visitor) const;
    /// The column whose top item is handed out next: the last column whose last entry is alive
    /// and rests there; -1 when the stock has none.
    int StockColumn(const Stack& stock) const;

private:
    /// The live entity of `object`, which `owner` names as its `role` ("cash stack").
    int Require(int owner, const engine::GameObject* object, std::string_view role) const;
    /// The Stack of `object`, which `owner` names as its `role`.
    Stack& RequireStack(int owner, const engine::GameObject* object, std::string_view role) const;

    engine::ecs::World* world_ = nullptr;
    std::string_view system_;
    engine::ecs::Pool<GivingZone>* giving_ = nullptr;
    engine::ecs::Pool<GettingZone>* getting_ = nullptr;
    engine::ecs::Pool<Stack>* stacks_ = nullptr;
    engine::ecs::Pool<StackParent>* parents_ = nullptr;
    engine::ecs::Pool<InStack>* inStacks_ = nullptr;
};

}  // namespace Client
