/*
 * Runs small coroutines on a scheduler frame by frame and checks when each part of them executes.
 * The tests start them on the fixture's routines_, call Frame() to move them on, and read the
 * effect from lines_ or from counters passed by pointer. Starting a routine runs it to its first
 * wait at once, so expectations placed before the first Frame() describe that first slice.
 */
#include "Engine/Core/Routines.h"
#include "RoutinesFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

using testing_routines::FailAfterAFrame;
using testing_routines::Lines;
using testing_routines::RoutinesTest;
using testing_routines::Ticker;

TEST_F(RoutinesTest, StartRunsUpToTheFirstWaitAndNextFrameContinuesAtEachResume) {
    // With a count of 2, Ticker writes one line on start and one on the first frame. It needs a
    // second frame to return, and only then does the handle stop running.
    const RoutineHandle handle = routines_.Start(Ticker(&lines_, "a", 2));
    EXPECT_EQ(lines_, Lines{"a"});
    EXPECT_TRUE(routines_.IsRunning(handle));
    EXPECT_EQ(routines_.Count(), 1u);
    Frame();
    EXPECT_EQ(lines_, (Lines{"a", "a"}));
    Frame();
    EXPECT_FALSE(routines_.IsRunning(handle));
    EXPECT_EQ(routines_.Count(), 0u);
    EXPECT_FALSE(routines_.IsRunning(RoutineHandle{}));
}

TEST_F(RoutinesTest, ResumesInStartOrderEvenInReusedSlots) {
    routines_.Start(Ticker(&lines_, "a", 10));
    const RoutineHandle b = routines_.Start(Ticker(&lines_, "b", 10));
    routines_.Start(Ticker(&lines_, "c", 10));
    // Freeing the middle slot makes slot order (a, d, c) differ from start order (a, c, d), so the
    // expectation below tells the two apart.
    routines_.Stop(b);
    // Takes b's slot, but was started last.
    routines_.Start(Ticker(&lines_, "d", 10));
    lines_.clear();
    Frame();
    EXPECT_EQ(lines_, (Lines{"a", "c", "d"}));
}

Routine StartTickerNextFrame(Routines* routines, Lines* lines) {
    co_await NextFrame{};
    routines->Start(Ticker(lines, "started", 10));
}

Routine CountTrueWaits(int* resumes) {
    while (true) {
        // A wait whose condition already holds still suspends until the next frame, so this
        // endless loop advances once a frame instead of hanging Start.
        co_await WaitUntil{[] { return true; }};
        ++*resumes;
    }
}

TEST_F(RoutinesTest, NoRoutineIsResumedTwiceInOneResume) {
    routines_.Start(StartTickerNextFrame(&routines_, &lines_));
    int resumes = 0;
    routines_.Start(CountTrueWaits(&resumes));
    EXPECT_EQ(resumes, 0);
    Frame();
    // The ticker started during the pass ran its first slice only.
    EXPECT_EQ(lines_, Lines{"started"});
    EXPECT_EQ(resumes, 1);
    Frame();
    EXPECT_EQ(lines_, (Lines{"started", "started"}));
    EXPECT_EQ(resumes, 2);
}

Routine WaitThenCount(double seconds, bool realtime, int* done) {
    if (realtime) {
        co_await WaitSecondsRealtime{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    ++*done;
}

TEST_F(RoutinesTest, TimedWaitsCountScaledOrUnscaledTime) {
    struct Case {
        float timeScale;
        bool realtime;
        double seconds;
        int framesToFinish;  // 0: not within 20 frames
    };
    // Four frames for 0.5 s at scale 1 and eight at scale 0.5 fit frames of 0.125 s; a wait of 0.2
    // s then ends on the second, at 0.25 s. Zero and negative waits still take one frame.
    const Case cases[] = {
        {1.0f, false, 0.5, 4}, {0.5f, false, 0.5, 8}, {0.0f, false, 0.5, 0},  {0.0f, true, 0.5, 4},
        {2.0f, true, 0.5, 4},  {1.0f, false, 0.0, 1}, {1.0f, false, -3.0, 1}, {1.0f, true, 0.2, 2},
    };
    for (const Case& test : cases) {
        time_.SetTimeScale(test.timeScale);
        int done = 0;
        routines_.Start(WaitThenCount(test.seconds, test.realtime, &done));
        int frames = 0;
        while (done == 0 && frames < 20) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(done == 0 ? 0 : frames, test.framesToFinish)
            << "scale " << test.timeScale << (test.realtime ? " realtime " : " scaled ")
            << test.seconds << " s";
        // The scaled wait at scale 0 is still pending here. Left alive, it would finish during a
        // later case and write through a pointer to a done that no longer exists.
        routines_.Clear();
    }
}

Routine WaitForFlag(const bool* flag, int* checks, bool* done) {
    co_await WaitUntil{[=] {
        ++*checks;
        return *flag;
    }};
    *done = true;
}

TEST_F(RoutinesTest, WaitUntilChecksOncePerResume) {
    bool flag = false;
    int checks = 0;
    bool done = false;
    routines_.Start(WaitForFlag(&flag, &checks, &done));
    EXPECT_EQ(checks, 0);
    Frame();
    Frame();
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(done);
    flag = true;
    EXPECT_FALSE(done);
    Frame();
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(routines_.Count(), 0u);
}

Routine Parent(Lines* lines) {
    lines->push_back("parent starts");
    // The child's first slice runs inside this await, and when the child returns the parent goes
    // on in that same frame.
    co_await Ticker(lines, "child", 2);
    lines->push_back("parent ends");
}

TEST_F(RoutinesTest, NestedRoutineRunsAtOnceAndItsCallerContinuesWhenItEnds) {
    const RoutineHandle handle = routines_.Start(Parent(&lines_));
    EXPECT_EQ(lines_, (Lines{"parent starts", "child"}));
    Frame();
    EXPECT_EQ(lines_, (Lines{"parent starts", "child", "child"}));
    Frame();
    EXPECT_EQ(lines_, (Lines{"parent starts", "child", "child", "parent ends"}));
    EXPECT_FALSE(routines_.IsRunning(handle));
}

Routine CatchChildError(Lines* lines) {
    try {
        co_await FailAfterAFrame("child failed");
    } catch (const std::runtime_error& error) {
        lines->push_back(error.what());
    }
    co_await NextFrame{};
    lines->push_back("caller goes on");
}

TEST_F(RoutinesTest, NestedErrorReachesTheCaller) {
    routines_.Start(CatchChildError(&lines_));
    // The first frame makes the child throw and the caller log it; the second ends the wait after
    // the catch block.
    Frame();
    Frame();
    EXPECT_EQ(lines_, (Lines{"child failed", "caller goes on"}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
