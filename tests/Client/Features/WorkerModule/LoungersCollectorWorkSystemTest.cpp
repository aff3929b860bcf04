#include "Client/Features/WorkerModule/WorkerTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

using LoungersCollectorWorkSystemTest = WorkerTestWorld;
using test_support::ExpectNear;

// A lounger set up on its point or resting in a stack is no chore: only one released onto the
// sand is.
TEST_F(LoungersCollectorWorkSystemTest, ACollectorGoesForTheLoungersLeftOnTheSandOnly) {
    const Thing inUse = FreeLounger({1.0f, 0.0f, 0.0f});
    world->GetPool<NotPickable>().Add(inUse.entity);
    const Thing stocked = FreeLounger({2.0f, 0.0f, 0.0f});
    world->GetPool<InStack>().Add(stocked.entity);
    const Thing collector = OnDuty<LoungersCollector>(5);
    Frame();
    ExpectNear(Destination(collector), counter.stock.object->transform().position());

    world->GetPool<MoveTarget>().Del(collector.entity);
    FreeLounger({5.0f, 0.0f, 3.0f});
    Frame();
    ExpectNear(Destination(collector), {5.0f, 0.0f, 3.0f});
}

// Workers still walking, and workers off duty, are left as they are.
TEST_F(LoungersCollectorWorkSystemTest, OnlyIdleCollectorsOnDutyAreSentOut) {
    FreeLounger({5.0f, 0.0f, 3.0f});
    const Thing walking = OnDuty<LoungersCollector>(5);
    world->GetPool<MoveTarget>().Add(walking.entity).position = {-3.0f, 0.0f, -3.0f};
    const Thing resting = OnDuty<LoungersCollector>(5);
    world->GetPool<Work>().Del(resting.entity);
    Frame();
    ExpectNear(Destination(walking), {-3.0f, 0.0f, -3.0f});
    EXPECT_FALSE(Has<MoveTarget>(resting));
}

TEST_F(LoungersCollectorWorkSystemTest, AStockWithoutAnEntityIsABrokenLink) {
    Get<IssueZone>(counter.zone).productStack = &runtime.graph.CreateObject("Loose Stock");
    OnDuty<LoungersCollector>(5);
    Frame();
    ASSERT_FALSE(log.errors.empty());
    EXPECT_THAT(log.errors.front(),
                testing::HasSubstr("LoungersCollectorWorkSystem: 'Counter' names a stock "
                                   "with no entity"));
}

}  // namespace
}  // namespace Client
