/*
 * Feeds frame times to a Time object and checks how it splits them into fixed steps and which
 * clocks they move. A frame starts with BeginFrame, after which BeginFixedStep is called until it
 * returns false; time too short for a step is carried into the next frame. Long frames are capped
 * first and scaled second, while the unscaled values keep the full frame time. Settings out of
 * range throw and leave the object as it was.
 */
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Runs one frame and returns how many fixed steps it held.
int RunFrame(Time& time, double frameTime) {
    time.BeginFrame(frameTime);
    int steps = 0;
    // The call that returns false also leaves fixed stepping, so the loop has to run up to it
    // before deltaTime() and time() describe the frame again.
    while (time.BeginFixedStep()) {
        ++steps;
    }
    return steps;
}

struct StepCase {
    double frameTime;
    std::vector<int> stepsPerFrame;
};

class TimeFixedSteps : public testing::TestWithParam<StepCase> {};

TEST_P(TimeFixedSteps, FrameTimesQueueTheExpectedSteps) {
    const StepCase& param = GetParam();
    Time time;
    std::vector<int> steps;
    for (size_t i = 0; i < param.stepsPerFrame.size(); ++i) {
        steps.push_back(RunFrame(time, param.frameTime));
    }
    EXPECT_EQ(steps, param.stepsPerFrame);
    int total = 0;
    for (const int count : steps) {
        total += count;
    }
    // The default fixed step is 0.02 s. Fixed time may trail the scaled time by the part not yet
    // stepped, but may not pass it beyond rounding.
    EXPECT_NEAR(time.fixedTime(), total * 0.02, 1e-12);
    EXPECT_LE(time.fixedTime(), time.time() + 1e-9);
}

// A frame's count is the number of whole steps in the time so far, less those already run. Frames
// of 0.05 s reach 2.5, 5, 7.5 and 10 steps, which gives 2, 3, 2, 3.
INSTANTIATE_TEST_SUITE_P(Table, TimeFixedSteps,
                         testing::Values(StepCase{0.02, {1, 1, 1, 1, 1}},
                                         // Six frames of 1/60 s hold exactly five steps.
                                         StepCase{1.0 / 60.0, {0, 1, 1, 1, 1, 1, 0, 1}},
                                         StepCase{0.05, {2, 3, 2, 3}},
                                         StepCase{0.005, {0, 0, 0, 1, 0, 0, 0, 1}},
                                         // Capped at 1/3 s: 16.67 steps a frame.
                                         StepCase{0.5, {16, 17, 17, 16}}, StepCase{0.0, {0, 0}}));

// 60000 frames of 1/60 s make 1000 s, or 50000 steps of 0.02 s. A small rounding error kept from
// each frame would add up and show as a missing or extra step.
TEST(Time, LongRunsDoNotDrift) {
    Time time;
    int steps = 0;
    for (int frame = 0; frame < 60000; ++frame) {
        steps += RunFrame(time, 1.0 / 60.0);
    }
    EXPECT_EQ(steps, 50000);
    EXPECT_EQ(time.frameCount(), 60000);
    EXPECT_NEAR(time.time(), 1000.0, 1e-6);
}

TEST(Time, LongFramesAreCappedButRealTimeIsNot) {
    Time time;
    EXPECT_EQ(RunFrame(time, 1.0), 16);
    EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(time.time(), 1.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(time.unscaledTime(), 1.0);

    // 0.0133 s left over from the first frame, plus the new cap.
    time.SetMaximumDeltaTime(0.1);
    // Together that is 0.1133 s, or 5.67 steps, so five run.
    EXPECT_EQ(RunFrame(time, 1.0), 5);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.1f);
}

TEST(Time, ZeroScalePausesScaledTimeAndFixedSteps) {
    Time time;
    time.SetTimeScale(0.0f);
    EXPECT_EQ(RunFrame(time, 0.1), 0);
    EXPECT_EQ(time.deltaTime(), 0.0f);
    EXPECT_EQ(time.time(), 0.0);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(time.unscaledTime(), 0.1);
}

TEST(Time, DoubleScaleDoublesTheSteps) {
    Time time;
    time.SetTimeScale(2.0f);
    EXPECT_EQ(RunFrame(time, 0.02), 2);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.04f);
    // The scale applies after the cap.
    RunFrame(time, 1.0);
    // The capped 1/3 s is doubled. Capping after scaling would give 1/3 s instead.
    EXPECT_FLOAT_EQ(time.deltaTime(), 2.0f / 3.0f);
}

TEST(Time, FixedStepsSwitchDeltaTimeAndRestoreIt) {
    Time time;
    time.SetFixedDeltaTime(0.01);
    time.BeginFrame(0.025);
    EXPECT_FALSE(time.inFixedTimeStep());
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.025f);

    ASSERT_TRUE(time.BeginFixedStep());
    EXPECT_TRUE(time.inFixedTimeStep());
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.01f);
    EXPECT_DOUBLE_EQ(time.time(), 0.01);
    ASSERT_TRUE(time.BeginFixedStep());
    EXPECT_DOUBLE_EQ(time.time(), 0.02);

    // Two steps use up 0.02 s of the 0.025 s. The remaining 0.005 s is too short for a third, so
    // this call returns false and puts the frame's own delta and time back.
    EXPECT_FALSE(time.BeginFixedStep());
    EXPECT_FALSE(time.inFixedTimeStep());
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.025f);
    EXPECT_DOUBLE_EQ(time.time(), 0.025);
}

TEST(Time, SmoothDeltaTimeFollowsSlowly) {
    Time time;
    RunFrame(time, 0.02);
    // The first frame sets the smoothed value outright; later frames only pull it part of the way
    // towards their own length.
    EXPECT_FLOAT_EQ(time.smoothDeltaTime(), 0.02f);
    RunFrame(time, 0.1);
    EXPECT_GT(time.smoothDeltaTime(), 0.02f);
    EXPECT_LT(time.smoothDeltaTime(), 0.1f);
    for (int i = 0; i < 100; ++i) {
        RunFrame(time, 0.1);
    }
    EXPECT_NEAR(time.smoothDeltaTime(), 0.1f, 1e-4f);
}

TEST(Time, BadSettingsAreRefusedAndChangeNothing) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Time time;
    // NaN has its own cases because every ordered comparison with it is false, so a check such as
    // "less than zero" alone would let it through. The step of 1e-9 shows that being positive is
    // not enough for a fixed step.
    const std::vector<std::function<void()>> bad = {
        [&] { time.BeginFrame(-0.01); },
        [&] { time.BeginFrame(kNaN); },
        [&] { time.BeginFrame(kInfinity); },
        [&] { time.SetTimeScale(-1.0f); },
        [&] { time.SetTimeScale(static_cast<float>(kNaN)); },
        [&] { time.SetFixedDeltaTime(0.0); },
        [&] { time.SetFixedDeltaTime(-0.02); },
        [&] { time.SetFixedDeltaTime(1e-9); },
        [&] { time.SetFixedDeltaTime(kInfinity); },
        [&] { time.SetMaximumDeltaTime(0.0); },
        [&] { time.SetMaximumDeltaTime(kNaN); },
        [&] { time.SetTargetFrameRate(0); },
        [&] { time.SetTargetFrameRate(-2); },
        [&] { time.SetVSyncCount(-1); },
        [&] { time.SetVSyncCount(5); },
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // The lambdas carry no names, so the index tells which call failed to throw.
        EXPECT_THROW(bad[i](), std::invalid_argument) << "case " << i;
    }
    // These are the values of a fresh Time. A target frame rate of -1 is the default, although 0
    // and -2 are refused.
    EXPECT_EQ(time.frameCount(), 0);
    EXPECT_EQ(time.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(time.maximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(time.targetFrameRate(), -1);
    EXPECT_EQ(time.vSyncCount(), 1);
}

}  // namespace
}  // namespace engine
