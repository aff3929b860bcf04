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

// A lounger it stands by and never gets (one it cannot reach) does not keep what it carries from
// the counter for good; with empty hands it goes on trying.
TEST_F(LoungersCollectorWorkSystemTest, ACollectorThatCannotGetItsLoungerUnloadsAfterAWhile) {
    FreeLounger({1.0f, 0.0f, 0.0f});
    const Thing collector = OnDuty<LoungersCollector>(5, 3);
    const glm::vec3 lounger{1.0f, 0.0f, 0.0f};
    // Seconds standing there until it is sent anywhere but the lounger (at most `most`).
    const auto secondsAtTheLounger = [&](float most) {
        float waited = 0.0f;
        for (; waited < most; waited += kFrameSeconds) {
            world->GetPool<MoveTarget>().Del(collector.entity);
            Frame();
            if (glm::distance(Destination(collector), lounger) > 0.01f) {
                break;
            }
        }
        return waited;
    };
    EXPECT_NEAR(secondsAtTheLounger(10.0f), 4.0f, 0.1f);
    ExpectNear(Destination(collector), counter.stock.object->transform().position());

    Columns(collector)[0].clear();
    EXPECT_GE(secondsAtTheLounger(10.0f), 10.0f);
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
