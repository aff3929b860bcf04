/*
 * Checks that the velocity system divides an entity's move since the last run by the frame time,
 * then stores the position for the next run. Tests place the transform by hand, run a frame and
 * read Velocity back.
 */
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/Systems/VelocityCalculateSystem.h"
#include "PlayerTestWorld.h"

#include <stdexcept>

namespace Client {
namespace {

class VelocityCalculateSystemTest : public PlayerTestWorld {
protected:
    VelocityCalculateSystemTest() { Use<VelocityCalculateSystem>(); }

    Velocity& Measured(int entity) { return world->GetPool<Velocity>().Get(entity); }
};

TEST_F(VelocityCalculateSystemTest, MeasuresTheDisplacementOverTheFrameTime) {
    const int walker = Entity("Walker", {1, 0, 2}, nullptr);
    Velocity& authored = world->GetPool<Velocity>().Add(walker);
    // One unit behind the walker on Z, so the first frame already measures 1 / 0.25 = 4.
    authored.previousPosition = {1, 0, 1};

    Frame(0.25f);
    EXPECT_EQ(Measured(walker).value, glm::vec3(0, 0, 4)) << "from the authored position";
    EXPECT_EQ(Measured(walker).previousPosition, glm::vec3(1, 0, 2));

    TransformOf(walker).SetPosition({2, 0.5f, 2});
    Frame(0.25f);
    EXPECT_EQ(Measured(walker).value, glm::vec3(4, 2, 0));

    Frame(0.25f);
    EXPECT_EQ(Measured(walker).value, glm::vec3(0.0f)) << "standing still";
}

TEST_F(VelocityCalculateSystemTest, AFrameWithoutTimeKeepsTheLastMeasure) {
    const int walker = Entity("Walker", {0, 0, 0}, nullptr);
    world->GetPool<Velocity>().Add(walker);
    TransformOf(walker).SetPosition({1, 0, 0});
    Frame(0.25f);
    // Without game time there is nothing to divide by, so the value stays 4. The stored position
    // still moves on to 3, or the move would show up as a jump once time runs again.
    runtime.time.SetTimeScale(0.0f);
    TransformOf(walker).SetPosition({3, 0, 0});
    Frame(0.25f);
    EXPECT_EQ(Measured(walker).value, glm::vec3(4, 0, 0));
    EXPECT_EQ(Measured(walker).previousPosition, glm::vec3(3, 0, 0));
}

TEST_F(VelocityCalculateSystemTest, AMissingTransformIsABrokenLink) {
    const int walker = world->NewEntity();
    world->GetPool<Velocity>().Add(walker);
    world->GetPool<Gannet::TransformRef>().Add(walker);
    EXPECT_THROW(Frame(0.25f), std::logic_error);
}

}  // namespace
}  // namespace Client
