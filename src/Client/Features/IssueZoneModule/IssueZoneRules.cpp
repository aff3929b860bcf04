#include "Client/Features/IssueZoneModule/IssueZoneRules.h"

#include "Client/Utils/ExtensionsLists.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNTags.h"

#include <algorithm>
#include <stdexcept>

namespace Client {

IssueZoneRules::IssueZoneRules(engine::ecs::World& world)
    : world_(&world),
      giving_(&world.GetPool<GivingZone>()),
      getting_(&world.GetPool<GettingZone>()),
      stacks_(&world.GetPool<Stack>()),
      parents_(&world.GetPool<StackParent>()),
      inStacks_(&world.GetPool<InStack>()) {}

int IssueZoneRules::Require(const engine::GameObject* object) const {
    int entity = 0;
    if (!object || !Gannet::GNEntityMappingService::GetEntity(*object, world_, entity)) {
        throw std::logic_error("");
    }
    return entity;
}

CounterPlaces IssueZoneRules::Places(const IssueZone& zone) const {
    CounterPlaces places;
    places.servingSpot = Require(zone.givingObject);
    places.queue = Require(zone.gettingObject);
    if (!giving_->Has(places.servingSpot) || !getting_->Has(places.queue)) {
        throw std::logic_error("");
    }
    places.giving = &giving_->Get(places.servingSpot);
    places.line = &getting_->Get(places.queue);
    return places;
}

Stack& IssueZoneRules::RequireStack(const engine::GameObject* object) const {
    const int owner = Require(object);
    if (!stacks_->Has(owner)) {
        throw std::logic_error("");
    }
    return stacks_->Get(owner);
}

bool IssueZoneRules::CanGiveProduct(engine::ecs::PackedEntity visitor) const {
    int entity = 0;
    if (!visitor.Unpack(world_, entity)) {
        throw std::logic_error("");
    }
    if (!parents_->Has(entity)) {
        if (!stacks_->Has(entity)) {
            throw std::logic_error("");
        }
        return Extensions::CountValue(stacks_->Get(entity).StacksContent) == 0;
    }
    const Gannet::GNTag& lounger = Gannet::Generated::GNTags::Items__Lounger();
    for (const StackChild& child : parents_->Get(entity).stacks) {
        if (std::ranges::find(child.ItemsTag(), lounger) != child.ItemsTag().end()) {
            return Extensions::CountValue(RequireStack(child.StackObject()).StacksContent) == 0;
        }
    }
    return false;
}

int IssueZoneRules::StockColumn(const Stack& stock) const {
    for (int column = static_cast<int>(stock.StacksContent.size()) - 1; column >= 0; --column) {
        const std::vector<StackContent>& entries = stock.StacksContent[column];
        int item = 0;
        if (!entries.empty() && entries.back().StackObject.Unpack(world_, item) &&
            inStacks_->Has(item)) {
            return column;
        }
    }
    return -1;
}

}  // namespace Client
