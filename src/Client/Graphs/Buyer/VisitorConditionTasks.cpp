/*
 * Answers the yes or no questions on which a visitor's graph branches, reading the world without
 * changing it. Setup fetches the pools or places once, and each OnCheck looks at their current
 * state, so an answer can differ from one check to the next.
 */
#include "Client/Graphs/Buyer/VisitorConditionTasks.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/StackModule/SubStacks.h"
#include "Client/Graphs/Buyer/PathChoice.h"
#include "Gannet/Generated/GNTags.h"

#include <algorithm>

namespace Client {

void HasPlaceWithRoomConditionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "HasPlaceWithRoomConditionTask");
}

bool HasPlaceWithRoomConditionTask::OnCheck() {
    // Runs the same search as the real choice, bar included, and drops the kind it finds, so the
    // two apply the same rules.
    return ChoosePlace(_places, true) != Location::None;
}

void HoldsFoodConditionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _parents = &world().GetPool<StackParent>();
    _stacks = &world().GetPool<Stack>();
}

bool HoldsFoodConditionTask::OnCheck() {
    const int visitor = Owner();
    if (!_parents->Has(visitor)) {
        return false;
    }
    const StackChild* hands =
        FirstStackFor(_parents->Get(visitor), Gannet::Generated::GNTags::Items__Bar_Food());
    // A visitor with no sub-stack for bar food simply holds none; only a sub-stack whose object
    // lacks an entity throws.
    if (!hands) {
        return false;
    }
    const int owner = RequireLinkedEntity("HoldsFoodConditionTask", world(), visitor,
                                          hands->StackObject(), "food stack");
    if (!_stacks->Has(owner)) {
        return false;
    }
    const auto& columns = _stacks->Get(owner).StacksContent;
    // Columns can exist and be empty, so their number proves nothing: sizes 0, 0, 1 give true,
    // while 0, 0 or no columns give false.
    return std::any_of(columns.begin(), columns.end(),
                       [](const auto& column) { return !column.empty(); });
}

void HasLoungerPointConditionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _links = &world().GetPool<Link>();
}

bool HasLoungerPointConditionTask::OnCheck() {
    // Tests only that the Link is present, not that its point is still alive.
    return _links->Has(Owner());
}

}  // namespace Client
