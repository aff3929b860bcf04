#include "GeneratorTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class GeneratorZoneDropSystemTest : public GeneratorTestWorld {};

// Without inputs the machine makes an item every cycle, thrown from its spawn places in turn.
TEST_F(GeneratorZoneDropSystemTest, ItemsAppearAtTheSpawnPlacesInTurn) {
    SwitchOn(-1);
    for (int made = 0; made < 3; ++made) {
        ASSERT_GT(FramesUntil("dropping"), 0);
        Frames(2);  // thrown out, then taken by the output stack
        ASSERT_EQ(Columns(output)[0].size(), static_cast<std::size_t>(made + 1));
        const glm::vec3 expected = places[made % 2]->position() + glm::vec3(0.0f, 2.0f, 0.0f);
        EXPECT_NEAR(glm::distance(Made(made).object->transform().position(), expected), 0.0f, 1e-4f)
            << "item " << made;
    }
    EXPECT_EQ(Get<GeneratorZone>(machine).currentIndex, 1);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A machine without a spawn place is a broken scene: one error names it each frame its drop is
// due, and it never throws anything out.
TEST_F(GeneratorZoneDropSystemTest, AMachineWithoutASpawnPlaceSaysSo) {
    SwitchOn(-1);
    Get<GeneratorZone>(machine).spawnTransforms.clear();
    EXPECT_EQ(FramesUntil("cooling down"), -1);
    EXPECT_EQ(Phase(), "dropping");
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("generator 'Machine' has no spawn transform"),
              std::string::npos)
        << log.errors.front();
    EXPECT_TRUE(Columns(output)[0].empty());
}

}  // namespace
}  // namespace Client
