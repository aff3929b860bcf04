#pragma once
// The conditions the visitor's graph branches on.
// - IsLocationConditionTask: `location` (bound to the graph's variable) is `value`.
// - HasPlaceWithRoomConditionTask: some place in play has room for one more visitor, so the
//   first decision, entered in the same step, finds one.
// - HoldsFoodConditionTask: the visitor's food stack still holds bar food (it eats one item per
//   trash it drops).
// - HasLoungerPointConditionTask: the visitor has claimed a lounger point (Link).

#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Graphs/Buyer/Location.h"
#include "Client/Graphs/EntityConditionTask.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"

#include <string>

namespace Client {

class IsLocationConditionTask final : public Gannet::GNConditionTask<> {
    GN_TYPE(IsLocationConditionTask, Gannet::GNConditionTask<>)
public:
    engine::graphs::Parameter<Location> location{Location::None};
    engine::graphs::Parameter<Location> value{Location::None};

    static void DescribeParameters(
        engine::graphs::TaskParameters<IsLocationConditionTask>& parameters) {
        parameters.Param("location", &IsLocationConditionTask::location)
            .Param("value", &IsLocationConditionTask::value);
    }
    std::string info() const override {
        return "location is " + std::string(LocationName(value.value()));
    }

protected:
    void Init(Gannet::IGNContainer* /*container*/) override {}
    bool OnCheck() override { return location.value() == value.value(); }
};

class HasPlaceWithRoomConditionTask final : public EntityConditionTask {
    GN_TYPE(HasPlaceWithRoomConditionTask, EntityConditionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    bool OnCheck() override;

private:
    BuyerPlaces _places;
};

class HoldsFoodConditionTask final : public EntityConditionTask {
    GN_TYPE(HoldsFoodConditionTask, EntityConditionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a food stack without an entity.
    bool OnCheck() override;

private:
    engine::ecs::Pool<StackParent>* _parents = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
};

class HasLoungerPointConditionTask final : public EntityConditionTask {
    GN_TYPE(HasLoungerPointConditionTask, EntityConditionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    bool OnCheck() override;

private:
    engine::ecs::Pool<Link>* _links = nullptr;
};

}  // namespace Client
