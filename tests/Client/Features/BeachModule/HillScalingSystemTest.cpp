#include "BeachTestWorld.h"

namespace Client {
namespace {

using HillScalingSystemTest = BeachTestWorld;

// A new target met halfway continues from the height reached, not from the old start.
TEST_F(HillScalingSystemTest, AnInterruptedRiseContinuesFromItsHeight) {
    Tune(4, 1.0f);
    const TestBeach made = MakeBeach(1);
    const Thing& hill = made.hills.front();
    const float full = MaxHeight(hill);
    Enter(made.beach, Visitor());
    Frame();
    Wait(0.48f);  // with the frame of the count: half of the rise
    const float halfway = Height(hill);
    EXPECT_NEAR(halfway, kClean + 0.5f * (0.25f * full - kClean), 1e-4f);
    Enter(made.beach, Visitor());
    Frame();
    const ChangeHillHeight& change = Get<ChangeHillHeight>(hill);
    EXPECT_FLOAT_EQ(change.beforeHeight, halfway);
    EXPECT_FLOAT_EQ(change.afterHeight, 0.5f * full);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Height(hill), 0.5f * full);
    EXPECT_FALSE(Has<ChangeHillHeight>(hill)) << "removed once reached";
}

}  // namespace
}  // namespace Client
