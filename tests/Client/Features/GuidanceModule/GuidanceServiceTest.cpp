/*
 * Plays the game through console commands and checks which guidance steps count as done, then
 * starts a second run on the same save to see what was kept. The first run sits in a block of its
 * own, so it is destroyed before the next one opens the save.
 */
#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Root/GameRun.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/IGNContainer.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

// The run is not read: the service comes from the static container root, so a run must be alive
// when this is called.
GuidanceService& GuidanceOf(GameRun&) {
    GuidanceService* guidance = Gannet::GNContextRoot::Container()->Resolve<GuidanceService>();
    EXPECT_NE(guidance, nullptr);
    return *guidance;
}

using GuidanceServiceTest = GameRunTest;

TEST_F(GuidanceServiceTest, EachStepIsDoneByDoingItAndStaysDoneInTheNextRun) {
    {
        GameRun run(save);
        GuidanceService& guidance = GuidanceOf(run);
        EXPECT_EQ(guidance.CurrentStep(), GuidanceStep::FirstCash);
        engine::Console& console = run.runtime.console;
        ASSERT_TRUE(console.Execute("AddItem Items/Cash 50").ok);
        // The current step is the earliest one not done, so it moves on once the cash arrives.
        EXPECT_EQ(guidance.CurrentStep(), GuidanceStep::FirstService);
        // Paying part of a price buys nothing yet.
        ASSERT_TRUE(console.Execute("Pay Buildings/Bar 5").ok);
        EXPECT_FALSE(guidance.IsDone(GuidanceStep::FirstPurchase));
        ASSERT_TRUE(console.Execute("Unlock Buildings/Bar").ok);
        EXPECT_TRUE(guidance.IsDone(GuidanceStep::FirstPurchase));
        // Done out of turn, the purchase waits behind the earlier step without showing.
        EXPECT_EQ(guidance.CurrentStep(), GuidanceStep::FirstService);
    }
    GameRun next(save);
    GuidanceService& guidance = GuidanceOf(next);
    EXPECT_EQ(guidance.CurrentStep(), GuidanceStep::FirstService);
    EXPECT_TRUE(guidance.IsDone(GuidanceStep::FirstCash));
    EXPECT_TRUE(guidance.IsDone(GuidanceStep::FirstPurchase));
}

TEST_F(GuidanceServiceTest, APlayerReturningFromBeforeGuidanceSeesNoStep) {
    {
        GameRun run(save);
        ASSERT_TRUE(run.runtime.console.Execute("Unlock Buildings/Bar").ok);
        // As a save written before the steps were kept.
        for (int step = 0; step < kGuidanceStepCount; ++step) {
            // Only the step keys are deleted; the unlocked Bar stays in the save. A fresh save
            // would start at FirstCash, while this one shows no step.
            run.runtime.store().Delete(
                "Guidance_" + std::string(GuidanceService::IdOf(static_cast<GuidanceStep>(step))));
        }
    }
    GameRun next(save);
    EXPECT_EQ(GuidanceOf(next).CurrentStep(), std::nullopt);
}

TEST_F(GuidanceServiceTest, TurningGuidanceOffIsKeptForTheNextRun) {
    {
        GameRun run(save);
        EXPECT_TRUE(GuidanceOf(run).enabled());
        ASSERT_TRUE(run.runtime.console.Execute("SetGuidance off").ok);
        // These are sent while guidance is off, so the next run also shows that a refused command
        // did not turn it back on.
        ExpectRefused(run.runtime.console,
                      {{"SetGuidance maybe", "neither on nor off"}, {"SetGuidance", "argument"}});
    }
    GameRun next(save);
    EXPECT_FALSE(GuidanceOf(next).enabled());
    ASSERT_TRUE(next.runtime.console.Execute("SetGuidance on").ok);
    EXPECT_TRUE(GuidanceOf(next).enabled());
}

}  // namespace
}  // namespace Client
