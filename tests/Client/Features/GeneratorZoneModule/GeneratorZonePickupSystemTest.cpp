#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "GeneratorTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class GeneratorZonePickupSystemTest : public GeneratorTestWorld {};

// Trash on the input stack flies into the machine and is consumed there; the machine crafts for
// its craft time, then throws cash onto the output stack and cools down before it waits again.
// The work animation plays while the trash flies in, not while the machine crafts.
TEST_F(GeneratorZonePickupSystemTest, TrashInCashOutAfterTheCraftTimeThenACooldown) {
    const Thing trash = Trash();
    Rest(trash, input);
    SwitchOn(1);
    EXPECT_EQ(Phase(), "waiting");

    Frame();
    EXPECT_EQ(Phase(), "calling in");
    EXPECT_EQ(Report()["inputs"][0]["ready"], 0);
    EXPECT_TRUE(Columns(input)[0].empty());
    EXPECT_EQ(Get<PickupAction>(trash).PickupTargetPackedEntity, machine.handle);
    EXPECT_TRUE(Has<PickupIgnoreTimer>(trash)) << "nobody claims it on its way";
    EXPECT_TRUE(animator->GetBool("Work_b"));

    const int calling = FramesUntil("crafting");
    ASSERT_GT(calling, 0);
    EXPECT_GE((calling + 1) * kFrameSeconds, 0.2f)
        << "the called-in item's ignore time runs out first";
    EXPECT_FALSE(Alive(trash)) << "consumed";
    EXPECT_TRUE(Columns(machine)[0].empty());
    EXPECT_TRUE(Get<GeneratorZone>(machine).PickupPackedEntities.empty());
    Frame();
    EXPECT_FALSE(animator->GetBool("Work_b")) << "crafting";

    const int crafting = FramesUntil("dropping");
    EXPECT_NEAR((crafting + 2) * kFrameSeconds, kCraftSeconds, kFrameSeconds + 1e-4f);
    EXPECT_EQ(Report()["output"], 0);
    Frame();
    EXPECT_EQ(Phase(), "cooling down");
    Frame();
    ASSERT_EQ(Columns(output)[0].size(), 1u);
    const Thing cash = Made(0);
    EXPECT_EQ(Get<Gannet::TagRef>(cash).tags.front(), kCash);
    EXPECT_TRUE(Has<Spawned>(cash));
    const PickupAction& request = Get<PickupAction>(cash);
    EXPECT_FALSE(request.DestroyOnComplete);
    EXPECT_FALSE(request.AddToItem);
    EXPECT_EQ(request.ItemCount, 0);
    const glm::vec3 at = cash.object->transform().position();
    EXPECT_NEAR(glm::distance(at, places[0]->position() + glm::vec3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-4f)
        << "thrown from 2 above the first spawn place";

    const int cooling = FramesUntil("waiting");
    EXPECT_NEAR((cooling + 2) * kFrameSeconds, kCooldownSeconds, kFrameSeconds + 1e-4f);
    Frames(10);
    EXPECT_TRUE(Has<InStack>(cash)) << "landed on the output";
    EXPECT_EQ(Report()["output"], 1);
    EXPECT_EQ(Phase(), "waiting") << "nothing more to take";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
