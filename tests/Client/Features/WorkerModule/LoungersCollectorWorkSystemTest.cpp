#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"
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

// A walk that comes no nearer (through a line of visitors standing across the way) is given up
// after a while: the collector goes for the next lounger, and once none is left that it has not
// given up on, takes what it carries to the counter. The loungers given up on are its chores
// again later.
TEST_F(LoungersCollectorWorkSystemTest, ACollectorThatGetsNowhereGivesUpItsLoungerForAWhile) {
    const glm::vec3 blocked{6.0f, 0.0f, 0.0f};
    const glm::vec3 next{0.0f, 0.0f, 6.0f};
    FreeLounger(blocked);
    FreeLounger(next);
    const Thing collector = OnDuty<LoungersCollector>(5, 3);
    // Seconds until it is sent anywhere but `from` (at most `most`), standing where it is.
    const auto secondsUntilSentOn = [&](const glm::vec3& from, float most) {
        float waited = 0.0f;
        for (; waited < most; waited += kFrameSeconds) {
            Frame();
            if (glm::distance(Destination(collector), from) > 0.01f) {
                break;
            }
        }
        return waited;
    };
    Frame();
    ExpectNear(Destination(collector), blocked);
    EXPECT_NEAR(secondsUntilSentOn(blocked, 10.0f), CollectingWorkSystem::kPatience, 0.1f);
    ExpectNear(Destination(collector), next);
    EXPECT_NEAR(secondsUntilSentOn(next, 10.0f), CollectingWorkSystem::kPatience, 0.1f);
    ExpectNear(Destination(collector), counter.stock.object->transform().position());

    // However long it gets nowhere on the way to the counter, the first lounger is its chore
    // again in time.
    const float back = secondsUntilSentOn(counter.stock.object->transform().position(), 30.0f);
    // Given up one patience in, it has been sent to the counter one patience later.
    EXPECT_NEAR(back, CollectingWorkSystem::kGivenUpSeconds - CollectingWorkSystem::kPatience,
                0.1f);
    ExpectNear(Destination(collector), blocked);
}

// Standing by a lounger it never gets (the walk ended as near as the mesh lets it come) counts as
// getting nowhere too.
TEST_F(LoungersCollectorWorkSystemTest, ACollectorStandingByALoungerItNeverGetsGoesOn) {
    FreeLounger({1.0f, 0.0f, 0.0f});
    const Thing collector = OnDuty<LoungersCollector>(5, 3);
    float waited = 0.0f;
    for (; waited < 10.0f; waited += kFrameSeconds) {
        // Arrived, as the bots' movement tells.
        world->GetPool<MoveTarget>().Del(collector.entity);
        Frame();
        if (glm::distance(Destination(collector), {1.0f, 0.0f, 0.0f}) > 0.01f) {
            break;
        }
    }
    EXPECT_NEAR(waited, CollectingWorkSystem::kPatience, 0.1f);
    ExpectNear(Destination(collector), counter.stock.object->transform().position());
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
