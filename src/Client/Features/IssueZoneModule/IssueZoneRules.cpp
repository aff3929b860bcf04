/*
 * Resolves the scene objects a counter links to into live entities and their components, and
 * answers the questions that decide a hand-over. Object lookups pass through Require, which gives
 * the owner and the role to the error report; RequireStack and Places add a check for the
 * component they return. The questions change no component, so several systems can ask them in one
 * frame and agree. A default-constructed object holds null pools and has to be replaced by one
 * built over a world before use.
 */
#include "Client/Features/IssueZoneModule/IssueZoneRules.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Gannet/Generated/GNTags.h"

#include <algorithm>

namespace Client {

namespace {

constexpr std::string_view kProductStockRole = "product stock";

}  // namespace

// The name is kept as a view, not copied, so its characters must outlive this object; a string
// literal does.
IssueZoneRules::IssueZoneRules(engine::ecs::World& world, std::string_view system)
    : world_(&world),
      system_(system),
      giving_(&world.GetPool<GivingZone>()),
      getting_(&world.GetPool<GettingZone>()),
      stacks_(&world.GetPool<Stack>()),
      parents_(&world.GetPool<StackParent>()),
      inStacks_(&world.GetPool<InStack>()) {}

int IssueZoneRules::Require(int owner, const engine::GameObject* object,
                            std::string_view role) const {
    return RequireLinkedEntity(system_, *world_, owner, object, role);
}

CounterPlaces IssueZoneRules::Places(int counter, const IssueZone& zone) const {
    CounterPlaces places;
    places.servingSpot = Require(counter, zone.givingObject, "serving spot");
    places.queue = Require(counter, zone.gettingObject, "queue");
    if (!giving_->Has(places.servingSpot)) {
        ThrowBrokenLink(system_, ObjectLabel(*zone.givingObject), "has no GivingZone");
    }
    if (!getting_->Has(places.queue)) {
        ThrowBrokenLink(system_, ObjectLabel(*zone.gettingObject), "has no GettingZone");
    }
    places.giving = &giving_->Get(places.servingSpot);
    places.line = &getting_->Get(places.queue);
    return places;
}

Stack& IssueZoneRules::RequireStack(int owner, const engine::GameObject* object,
                                    std::string_view role) const {
    const int entity = Require(owner, object, role);
    if (!stacks_->Has(entity)) {
        ThrowBrokenLink(system_, ObjectLabel(*object), "has no Stack");
    }
    return stacks_->Get(entity);
}

int IssueZoneRules::StockOwner(int counter, const IssueZone& zone) const {
    return Require(counter, zone.productStack, kProductStockRole);
}

Stack& IssueZoneRules::Stock(int counter, const IssueZone& zone) const {
    return RequireStack(counter, zone.productStack, kProductStockRole);
}

int IssueZoneRules::CashOwner(int counter, const IssueZone& zone) const {
    return Require(counter, zone.cashStack, "cash stack");
}

bool IssueZoneRules::CanGiveProduct(int visitor) const {
    // Without a StackParent the visitor's own Stack decides. With one, its own Stack is ignored
    // and only the child stacks count.
    if (!parents_->Has(visitor)) {
        if (!stacks_->Has(visitor)) {
            ThrowBrokenLink(system_, EntityLabel(*world_, visitor), "has no Stack");
        }
        return Extensions::CountValue(stacks_->Get(visitor).StacksContent) == 0;
    }
    const Gannet::GNTag& lounger = Gannet::Generated::GNTags::Items__Lounger();
    for (const StackChild& child : parents_->Get(visitor).stacks) {
        // The first child tagged for loungers settles the answer, full or empty; later children
        // are not looked at.
        if (std::ranges::find(child.ItemsTag(), lounger) != child.ItemsTag().end()) {
            const Stack& loungers = RequireStack(visitor, child.StackObject(), "lounger stack");
            return Extensions::CountValue(loungers.StacksContent) == 0;
        }
    }
    return false;
}

int IssueZoneRules::StockColumn(const Stack& stock) const {
    // Searches from the last column to the first. With columns of 2, 1 and 0 entries, column 2 is
    // passed over as empty and column 1 is returned if its last entry is alive and has InStack.
    // The index is signed so that a stock without columns starts at -1 and skips the loop.
    for (int column = static_cast<int>(stock.StacksContent.size()) - 1; column >= 0; --column) {
        const std::vector<StackContent>& entries = stock.StacksContent[column];
        int item = 0;
        // Only the last entry is tested: a top item that is gone or lacks InStack rules out its
        // column, even when items below it rest there.
        if (!entries.empty() && entries.back().StackObject.Unpack(world_, item) &&
            inStacks_->Has(item)) {
            return column;
        }
    }
    return -1;
}

}  // namespace Client
