/*
 * Checks what a beach looks like once its Init mark has been handled: flat hills, each with a full
 * height drawn at random, and a logged error for a hill object that has no entity.
 */
#include "BeachTestWorld.h"

namespace Client {
namespace {

using InitBeachSystemTest = BeachTestWorld;

// Every hill starts flat with its own random full height; the authored one is never used.
TEST_F(InitBeachSystemTest, HillsStartFlatWithARandomFullHeight) {
    const TestBeach made = MakeBeach(3);
    EXPECT_FALSE(Has<Init>(made.beach));
    ASSERT_EQ(BeachOf(made).PackedHillEntities.size(), 3u);
    for (std::size_t i = 0; i < made.hills.size(); ++i) {
        EXPECT_EQ(BeachOf(made).PackedHillEntities[i], made.hills[i].handle);
        EXPECT_FLOAT_EQ(Height(made.hills[i]), 0.1f) << "the database's minScale";
        EXPECT_GE(MaxHeight(made.hills[i]), 0.5f);
        EXPECT_LE(MaxHeight(made.hills[i]), 1.5f);
    }
    // The range checks above would also pass if one draw served the whole beach; this one needs
    // the first two hills to differ.
    EXPECT_NE(MaxHeight(made.hills[0]), MaxHeight(made.hills[1]));
}

TEST_F(InitBeachSystemTest, AHillWithoutAnEntityIsAnError) {
    TestBeach made;
    made.beach = Object("Sands");
    made.castles = Object("Castles");
    world->GetPool<CastleContainer>().Add(made.castles.entity);
    Beach& beach = world->GetPool<Beach>().Add(made.beach.entity);
    beach.castleContainerObject = made.castles.object;
    // The loose object is made straight in the scene graph and never paired with an entity, so the
    // lookup for this hill must fail.
    beach.hills = {&runtime.graph.CreateObject("Loose Hill")};
    world->GetPool<Init>().Add(made.beach.entity);
    Frame();
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("InitBeachSystem: 'Sands' names a hill with no entity"),
              std::string::npos)
        << log.errors.front();
}

}  // namespace
}  // namespace Client
