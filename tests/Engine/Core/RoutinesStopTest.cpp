/*
 * Checks how routines end: stopped by handle, by owner, from inside themselves, by an error, or
 * with their scheduler. Start runs a routine at once up to its first wait, and Frame then advances
 * the clock and resumes the waiting ones. Flags held in coroutine frames show when a frame is
 * really destroyed, while recorded lines show how far a routine got.
 */
#include "Engine/Core/Routines.h"
#include "RoutinesFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using testing_routines::DestroyFlag;
using testing_routines::FailAfterAFrame;
using testing_routines::Forever;
using testing_routines::Lines;
using testing_routines::RoutinesTest;
using testing_routines::Ticker;

// Two frames, each with its own flag: the outer one is suspended on the inner, so stopping must
// destroy both.
Routine NestForever(bool* outer, bool* inner) {
    DestroyFlag flag{outer};
    co_await Forever(inner);
}

TEST_F(RoutinesTest, StopDestroysTheWholeChain) {
    bool outer = false;
    bool inner = false;
    const RoutineHandle handle = routines_.Start(NestForever(&outer, &inner));
    Frame();
    routines_.Stop(handle);
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
    EXPECT_FALSE(routines_.IsRunning(handle));
    EXPECT_EQ(routines_.Count(), 0u);
    // A further frame must not try to resume the destroyed chain.
    Frame();
}

TEST_F(RoutinesTest, StopAllStopsOnlyThatOwnersRoutines) {
    // Owners are told apart by address, not by value, so two equal integers serve as different
    // owners.
    const int first = 0;
    const int second = 0;
    bool firstA = false;
    bool firstB = false;
    bool secondA = false;
    bool unowned = false;
    routines_.Start(Forever(&firstA), &first);
    routines_.Start(Forever(&secondA), &second);
    routines_.Start(Forever(&firstB), &first);
    routines_.Start(Forever(&unowned));
    routines_.StopAll(&first);
    EXPECT_TRUE(firstA && firstB);
    EXPECT_FALSE(secondA || unowned);
    EXPECT_EQ(routines_.Count(), 2u);
    Frame();
    // A null owner selects the routines started without one and leaves the second owner's alone.
    routines_.StopAll(nullptr);
    EXPECT_TRUE(unowned);
    EXPECT_FALSE(secondA);
    EXPECT_EQ(routines_.Count(), 1u);
}

// An owner's routines that end on their own, first, in the middle and last of those it started,
// leave the others to StopAll; the owner can start routines again afterwards.
TEST_F(RoutinesTest, StopAllFindsWhatIsLeftOfAnOwnersRoutines) {
    const int owner = 0;
    bool kept[3] = {};
    for (int ends = 0; ends < 3; ++ends) {
        for (int i = 0; i < 3; ++i) {
            kept[i] = false;
            if (i == ends) {
                // Writes its line during Start and finishes in the next Frame, leaving two of the
                // three running.
                routines_.Start(Ticker(&lines_, "ends", 1), &owner);
            } else {
                routines_.Start(Forever(&kept[i]), &owner);
            }
        }
        Frame();
        ASSERT_EQ(routines_.Count(), 2u) << "ending routine " << ends;
        routines_.StopAll(&owner);
        EXPECT_EQ(routines_.Count(), 0u) << "ending routine " << ends;
        for (int i = 0; i < 3; ++i) {
            // A flag is set only by destroying a Forever, so the entry of the routine that ended
            // by itself stays false.
            EXPECT_EQ(kept[i], i != ends) << "routine " << i << ", ending " << ends;
        }
    }
}

// The handle comes in by pointer because it exists only once Start has returned. The first wait is
// what delays reading it until then.
Routine StopSelf(Routines* routines, const RoutineHandle* self, Lines* lines, bool* destroyed) {
    DestroyFlag flag{destroyed};
    co_await NextFrame{};
    // The frame cannot be destroyed while its own code is running, so the stop takes effect at the
    // next wait.
    routines->Stop(*self);
    lines->push_back("runs to its next wait");
    co_await NextFrame{};
    lines->push_back("never");
}

TEST_F(RoutinesTest, StopFromInsideEndsTheRoutineAtItsNextWait) {
    RoutineHandle self;
    bool destroyed = false;
    self = routines_.Start(StopSelf(&routines_, &self, &lines_, &destroyed));
    Frame();
    EXPECT_EQ(lines_, Lines{"runs to its next wait"});
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(routines_.IsRunning(self));
    EXPECT_EQ(routines_.Count(), 0u);
    Frame();
    EXPECT_EQ(lines_, Lines{"runs to its next wait"});
}

Routine StopOther(Routines* routines, const RoutineHandle* other, Lines* lines) {
    co_await NextFrame{};
    routines->Stop(*other);
    lines->push_back("stopped the other");
}

TEST_F(RoutinesTest, StopOfALaterRoutineDuringResumeSkipsIt) {
    RoutineHandle later;
    routines_.Start(StopOther(&routines_, &later, &lines_));
    later = routines_.Start(Ticker(&lines_, "later", 10));
    // Drops the line the ticker already wrote during Start, so that only this frame's output is
    // compared.
    lines_.clear();
    Frame();
    EXPECT_EQ(lines_, Lines{"stopped the other"});
    EXPECT_EQ(routines_.Count(), 0u);
}

Routine StopSelfFromPredicate(Routines* routines, const RoutineHandle* self, Lines* lines) {
    co_await WaitUntil{[=] {
        routines->Stop(*self);
        // Returning true makes the wait complete, so only the stop can keep the routine from going
        // on.
        return true;
    }};
    lines->push_back("never");
}

TEST_F(RoutinesTest, StopFromInsideAPredicateDoesNotContinueTheRoutine) {
    RoutineHandle self;
    // The predicate is first called in Frame, not in Start, so self already holds the handle by
    // then.
    self = routines_.Start(StopSelfFromPredicate(&routines_, &self, &lines_));
    Frame();
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(routines_.Count(), 0u);
}

TEST_F(RoutinesTest, AnErrorEndsOnlyTheRoutineThatRaisedIt) {
    const RoutineHandle failing = routines_.Start(FailAfterAFrame("boom"));
    const RoutineHandle ticking = routines_.Start(Ticker(&lines_, "tick", 10));
    Frame();
    EXPECT_FALSE(routines_.IsRunning(failing));
    EXPECT_TRUE(routines_.IsRunning(ticking));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
    Frame();
    // One tick from Start and one from each of the two frames.
    EXPECT_EQ(lines_, (Lines{"tick", "tick", "tick"}));
}

Routine ThrowAtOnce() {
    throw std::runtime_error("at once");
    // Never reached, but it makes this function a coroutine. The throw therefore happens when the
    // routine runs, not when the test calls the function.
    co_return;
}

Routine WaitOnThrowingPredicate() {
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate broke"); }};
}

Routine ResumeFromInside(Routines* routines) {
    co_await NextFrame{};
    // Resuming the scheduler from a routine it is resuming is reported as that routine's error.
    routines->Resume();
}

Routine AwaitEmptyRoutine() {
    co_await Routine();
}
Routine WaitWithoutPredicate() {
    co_await WaitUntil{};
}
Routine WaitNaNSeconds() {
    co_await WaitSeconds{std::numeric_limits<double>::quiet_NaN()};
}

TEST_F(RoutinesTest, MisuseInsideARoutineIsLoggedAndEndsIt) {
    const RoutineHandle atOnce = routines_.Start(ThrowAtOnce());
    EXPECT_FALSE(routines_.IsRunning(atOnce));
    routines_.Start(WaitOnThrowingPredicate());
    routines_.Start(ResumeFromInside(&routines_));
    routines_.Start(AwaitEmptyRoutine());
    routines_.Start(WaitWithoutPredicate());
    routines_.Start(WaitNaNSeconds());
    // The throwing predicate and the nested Resume fail only here; the other four have already
    // failed during Start.
    Frame();
    EXPECT_EQ(routines_.Count(), 0u);
    // Listed in the order the errors occur, not the order of starting: four from Start, then two
    // from the frame.
    const char* expected[] = {"at once",    "empty Routine",   "predicate",
                              "not finite", "predicate broke", "from inside a routine"};
    // Stops the test on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(errors.size(), std::size(expected));
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
    }
}

TEST_F(RoutinesTest, StartRefusesAnEmptyRoutine) {
    // Here the mistake is the caller's, so it is thrown to the caller instead of being logged.
    EXPECT_THROW(routines_.Start(Routine()), std::invalid_argument);
    EXPECT_EQ(routines_.Count(), 0u);
}

TEST_F(RoutinesTest, StaleHandlesNameNoLaterRoutine) {
    // With zero frames the routine ends inside Start, which frees its slot for the next one.
    const RoutineHandle ended = routines_.Start(Ticker(&lines_, "once", 0));
    EXPECT_FALSE(routines_.IsRunning(ended));
    const RoutineHandle reused = routines_.Start(Ticker(&lines_, "again", 5));
    // The slot is the same, so a handle needs more than its slot to tell the two routines apart.
    EXPECT_EQ(reused.slot, ended.slot);
    // A stop through the stale handle must do nothing to the slot's new routine.
    routines_.Stop(ended);
    EXPECT_TRUE(routines_.IsRunning(reused));
    EXPECT_FALSE(routines_.IsRunning(ended));
}

// Avoids the fixture, whose TearDown clears the scheduler, so that the destructor alone is tested.
// The clock and the flag are declared outside the block because they must outlive the scheduler.
TEST(Routines, DestroyingTheSchedulerDestroysItsRoutines) {
    Time time;
    bool destroyed = false;
    {
        Routines routines(time);
        routines.Start(Forever(&destroyed));
    }
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace engine
