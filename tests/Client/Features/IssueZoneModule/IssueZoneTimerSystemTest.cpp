/*
 * Checks when a counter's timer display is shown and how far it is filled. Each case builds a
 * counter, a display and a visitor, brings the visitor to its place, and then attends the spot or
 * leaves it empty. The display should show only when the spot is attended, the stock has a lounger
 * and the visitor has room for it.
 */
#include "Client/Features/IssueZoneModule/Components/IssueZoneTimer.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class IssueZoneTimerSystemTest : public CounterTestWorld {};

// The display shows only a service that will hand the first visitor a product; the counter
// may serve without it (full hands at a counter without stock).
TEST_F(IssueZoneTimerSystemTest, TheDisplayShowsAServiceUnderWayFilledAsFarAsItHasCome) {
    struct Case {
        const char* name;
        bool stocked;
        int stock;
        bool attended;
        bool fullHands;
        bool shown;
    };
    for (const Case& c : {Case{"a lounger being served", true, 1, true, false, true},
                          Case{"nobody on the spot", true, 1, false, false, false},
                          Case{"an empty stock", true, 0, true, false, false},
                          Case{"full hands", true, 1, true, true, false},
                          Case{"full hands, no stock", false, 0, true, true, false}}) {
        SCOPED_TRACE(c.name);
        Counter counter = MakeCounter(kLounger, c.stocked, 1.0f);
        Stock(counter, c.stock);
        engine::GameObject& display = runtime.graph.CreateObject("Timer");
        auto& fill = display.AddComponent<engine::SpriteRenderer>();
        world->GetPool<IssueZoneTimer>().Add(counter.zone.entity) = {&display, nullptr, &fill};
        const Thing visitor = Visitor();
        if (c.fullHands) {
            // Fills the visitor's own stack before it joins the line.
            Rest(Item(kLounger), visitor);
        }
        Join(counter, visitor);
        Frame();
        Arrive(visitor);
        Frame();
        // Holds in every case, since the spot is still empty here.
        EXPECT_FALSE(display.activeSelf()) << "no service under way yet";
        if (c.attended) {
            Attend(counter);
        }
        // A quarter of the 1 s delay, far enough from the end that the next frame does not
        // complete the service.
        Timer(counter) = 0.25f;
        Frame();
        EXPECT_EQ(display.activeSelf(), c.shown);
        if (c.shown) {
            // The frame itself moves the timer on, so the fill is compared with the value after it
            // rather than with 0.25.
            EXPECT_FLOAT_EQ(fill.fillAmount, Timer(counter) / 1.0f);
        }
    }
}

}  // namespace
}  // namespace Client
