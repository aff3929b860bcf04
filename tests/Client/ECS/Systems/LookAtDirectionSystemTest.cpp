/*
 * Checks how LookAtDirectionSystem turns an entity towards its wanted direction: each frame covers
 * a share of the remaining angle, the rate times the frame time, held between 0 and 1. Look sets
 * the request, Frame runs the system, and Heading reads the result back as one angle.
 */
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/Systems/LookAtDirectionSystem.h"
#include "Engine/Math/Rotation.h"
#include "PlayerTestWorld.h"

#include <cmath>

namespace Client {
namespace {

class LookAtDirectionSystemTest : public PlayerTestWorld {
protected:
    LookAtDirectionSystemTest() {
        player = Entity("Player", {0, 0, 0}, nullptr);
        Use<LookAtDirectionSystem>();
    }

    /// The player told to look along `direction` at `rate`.
    void Look(const glm::vec3& direction, float rate) {
        auto& pool = world->GetPool<LookAtDirection>();
        // Reuses the component if it is there, so a test can change the request midway.
        LookAtDirection& look = pool.Has(player) ? pool.Get(player) : pool.Add(player);
        look.Direction = direction;
        look.AccelerationRotation = rate;
    }
    /// The player's facing as an angle about the up axis, in degrees (0 along +Z, 90 along +X).
    float Heading() {
        const glm::vec3 forward = TransformOf(player).forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    int player = -1;
};

TEST_F(LookAtDirectionSystemTest, TurnsPartOfTheWayEachFrame) {
    // 5 times 0.1 gives a factor of 0.5: from 0 to 45 degrees, then half of the remaining 45, to
    // 67.5.
    Look({1, 0, 0}, 5.0f);
    Frame(0.1f);  // halfway between the two rotations
    EXPECT_NEAR(Heading(), 45.0f, 1e-3f);
    Frame(0.1f);
    EXPECT_NEAR(Heading(), 67.5f, 1e-3f) << "half the rest: easing in";
    EXPECT_NEAR(glm::length(TransformOf(player).rotation()), 1.0f, 1e-5f);
}

TEST_F(LookAtDirectionSystemTest, TheFactorIsKeptWithinZeroAndOne) {
    // The factor of 5 is cut to 1. The direction is not of unit length, and it still gives -135
    // degrees.
    Look({-1, 0, -1}, 50.0f);
    Frame(0.1f);
    EXPECT_NEAR(Heading(), -135.0f, 1e-3f) << "a factor over one lands on the direction";

    Look({0, 0, 1}, -5.0f);
    Frame(0.1f);
    EXPECT_NEAR(Heading(), -135.0f, 1e-3f) << "a negative factor does not turn";
}

TEST_F(LookAtDirectionSystemTest, NoDirectionLeavesTheRotationAlone) {
    TransformOf(player).SetRotation(engine::QuatFromEulerDegrees({0, 30, 0}));
    Look({0, 0, 0}, 5.0f);
    Frame(0.1f);
    EXPECT_NEAR(Heading(), 30.0f, 1e-3f);
    Look({1e-6f, 0, 0}, 5.0f);
    Frame(0.1f);
    EXPECT_NEAR(Heading(), 30.0f, 1e-3f) << "a leftover of a released stick counts as none";
}

}  // namespace
}  // namespace Client
