/*
 * Drives a character controller through small physics scenes and checks where it ends up, what it
 * reports touching and how fast it says it moved. The fixture lays the ground and begins one frame
 * of fixed length; tests then place a character by its feet and walk it, each move being followed
 * by a step of the physics world. Where a test loops over cases, it destroys its objects at the
 * end of each round so the next one starts on bare ground. Expected positions are worked out from
 * the faces of the boxes, the capsule's radius and its skin.
 */
#include "Engine/Math/Rotation.h"
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::physics_test {
namespace {

constexpr float kStep = 0.02f;

class CharacterControllerMoves : public PhysicsFixture {
protected:
    CharacterControllerMoves() {
        Ground();
        // The velocities expected below are distance divided by kStep, so the frame must be
        // exactly that long.
        time.BeginFrame(kStep);
    }

    // A controller 2 tall and 0.5 wide with its feet at `feet`.
    CharacterController& Character(const glm::vec3& feet) {
        GameObject& object = Object("Player", feet);
        auto& controller = object.AddComponent<CharacterController>();
        // The object's position is at the feet, so the centre goes up by half the height of 2;
        // otherwise the capsule would be sunk halfway into the ground.
        controller.SetCenter({0, 1, 0});
        return controller;
    }

    // `steps` moves of `perStep` each, with a step of gravity as the player's movement does.
    void Walk(CharacterController& controller, const glm::vec3& perStep, int steps) {
        // The fall is a fixed distance added to each move, and no speed builds up between steps. A
        // character in the air therefore comes down evenly, and one on the ground is pressed
        // against it each time, which keeps it grounded.
        for (int i = 0; i < steps; ++i) {
            controller.Move(perStep + world.gravity() * kStep);
            world.Step();
        }
    }

    static glm::vec3 Feet(const CharacterController& controller) {
        return controller.transform().position();
    }
};

TEST_F(CharacterControllerMoves, FallsOntoTheGroundAndStaysThere) {
    CharacterController& player = Character({0, 1, 0});
    Walk(player, {0, 0, 0}, 10);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_TRUE(HasFlags(player.collisionFlags(), CollisionFlags::Below));
    // The skin stays between the capsule and the ground.
    EXPECT_NEAR(Feet(player).y, player.skinWidth, 1e-3f);
    Walk(player, {0, 0, 0}, 5);
    EXPECT_NEAR(Feet(player).y, player.skinWidth, 1e-3f);
    // Each move still asks to go down, but velocity comes from the distance really covered, and
    // that is nothing here.
    EXPECT_NEAR(glm::length(player.velocity()), 0.0f, 1e-3f);
}

TEST_F(CharacterControllerMoves, StandingStillFollowsTheGroundWhenItMovesOrGoes) {
    // The platform is 2 high around y = 2, so its top is at 3. Lowered to y = 1 its top is at 2,
    // and once it is destroyed the ground at 0 is left. The character should come to rest one skin
    // width above each in turn.
    BoxCollider& platform = Box("Platform", {0, 2, 0}, {4, 2, 4});
    CharacterController& player = Character({0, 3.5f, 0});
    Walk(player, {0, 0, 0}, 20);
    ASSERT_NEAR(Feet(player).y, 3.0f + player.skinWidth, 1e-3f);

    platform.transform().SetPosition({0, 1, 0});
    // Lets the physics world take up the platform's new place before the character is moved
    // against it.
    world.Step();
    Walk(player, {0, 0, 0}, 20);
    EXPECT_NEAR(Feet(player).y, 2.0f + player.skinWidth, 1e-3f);

    graph.Destroy(platform.gameObject());
    graph.RemoveDestroyed();
    Walk(player, {0, 0, 0}, 60);
    EXPECT_NEAR(Feet(player).y, player.skinWidth, 1e-3f);
    EXPECT_TRUE(player.isGrounded());
}

TEST_F(CharacterControllerMoves, WalksAndReportsItsVelocity) {
    CharacterController& player = Character({0, 0.1f, 0});
    Walk(player, {0, 0, 0}, 2);
    const glm::vec3 before = Feet(player);
    // A bare Move instead of Walk, so that there is just the sideways motion to measure: 0.1 m in
    // 0.02 s is 5 m/s along x, and 0.05 m is 2.5 m/s along z.
    player.Move({0.1f, 0, 0.05f});
    EXPECT_NEAR(Feet(player).x - before.x, 0.1f, 1e-4f);
    EXPECT_NEAR(Feet(player).z - before.z, 0.05f, 1e-4f);
    EXPECT_NEAR(player.velocity().x, 0.1f / kStep, 1e-2f);
    EXPECT_NEAR(player.velocity().z, 0.05f / kStep, 1e-2f);
    EXPECT_FALSE(player.isGrounded());  // that move had no gravity in it
}

TEST_F(CharacterControllerMoves, StopsAtAWall) {
    Box("Wall", {0, 1, 3}, {10, 2, 1});  // its near face at z = 2.5
    CharacterController& player = Character({0, 0.1f, 0});
    // Forty moves of 0.1 would cover 4 m, well past the wall's face, so the character spends the
    // later ones pushing against it.
    Walk(player, {0, 0, 0.1f}, 40);
    EXPECT_NEAR(Feet(player).z, 2.5f - player.radius() - player.skinWidth, 2e-3f);
    EXPECT_TRUE(HasFlags(player.collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(player.isGrounded());
    EXPECT_NEAR(player.velocity().z, 0.0f, 1e-2f);
}

TEST_F(CharacterControllerMoves, SlidesAlongAWall) {
    Box("Wall", {0, 1, 3}, {20, 2, 1});
    CharacterController& player = Character({0, 0.1f, 0});
    Walk(player, {0.05f, 0, 0.1f}, 40);
    EXPECT_NEAR(Feet(player).z, 2.5f - player.radius() - player.skinWidth, 2e-3f);
    // The push into the wall is lost, the push along it is kept in full.
    EXPECT_NEAR(Feet(player).x, 40 * 0.05f, 1e-2f);
}

TEST_F(CharacterControllerMoves, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // The offset is 0.3: a step of 0.45 still reaches below the capsule's lower cap, so the
    // capsule meets its edge, not its face.
    for (const Case c : {Case{0.2f, true}, Case{0.45f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        // The box is 4 deep around z = 4, so its front face is at z = 2, and centring it at half
        // its height rests it on the ground. A walk of 4 m is enough to get well onto it.
        BoxCollider& step = Box("Step", {0, c.stepHeight * 0.5f, 4}, {10, c.stepHeight, 4});
        CharacterController& player = Character({0, 0.1f, 0});
        Walk(player, {0, 0, 0.1f}, 40);
        if (c.climbs) {
            EXPECT_NEAR(Feet(player).y, c.stepHeight + player.skinWidth, 1e-2f);
            EXPECT_GT(Feet(player).z, 3.0f);
        } else {
            EXPECT_NEAR(Feet(player).y, player.skinWidth, 1e-3f);
            EXPECT_GT(Feet(player).z, 1.35f);
            EXPECT_LT(Feet(player).z, 2.0f - player.radius());
        }
        EXPECT_TRUE(player.isGrounded());
        graph.Destroy(step.gameObject());
        graph.Destroy(player.gameObject());
        graph.RemoveDestroyed();
    }
}

TEST_F(CharacterControllerMoves, WalksUpSlopesWithinItsLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        // A ramp rising toward +Z, its foot at z = 2.
        const float radians = glm::radians(c.degrees);
        // The box is 10 long, so its centre lies 5 along the slope from the foot: at 30 degrees
        // that is y = 2.4, z = 6.33. The 0.1 taken off the height sinks the lower end just under
        // the ground, so the character meets a slope there and no lip.
        GameObject& ramp =
            Object("Ramp", {0, 5 * std::sin(radians) - 0.1f, 2 + 5 * std::cos(radians)});
        ramp.transform().SetRotation(QuatFromEulerDegrees({-c.degrees, 0, 0}));
        ramp.AddComponent<BoxCollider>().SetSize({10, 0.2f, 10});
        CharacterController& player = Character({0, 0.1f, 0});
        Walk(player, {0, 0, 0.1f}, 40);
        if (c.climbs) {
            EXPECT_GT(Feet(player).y, 1.0f);
        } else {
            // Climbing steps is still allowed at the foot of the ramp, so the character may rise
            // by about its step offset before the slope stops it.
            EXPECT_LT(Feet(player).y, player.stepOffset + 0.1f);
            EXPECT_LT(Feet(player).z, 2.5f);
        }
        graph.Destroy(ramp);
        graph.Destroy(player.gameObject());
        graph.RemoveDestroyed();
    }
}

TEST_F(CharacterControllerMoves, TriggersSeeItAndDoNotBlockIt) {
    BoxCollider& zone = Box("Zone", {0, 1, 3}, {4, 2, 2}, true);
    Recorder(zone);
    CharacterController& player = Character({0, 0.1f, 0});
    Walk(player, {0, 0, 0.1f}, 60);
    EXPECT_GT(Feet(player).z, 5.5f);
    // In from z = 1.5 to z = 4.5: about thirty steps inside.
    const Lines lines = Take();
    // Has to be an ASSERT: front() and back() below are undefined on an empty list.
    ASSERT_GE(lines.size(), 28u);
    EXPECT_EQ(lines.front(), "Zone:TriggerEnter:Player");
    EXPECT_EQ(lines.back(), "Zone:TriggerExit:Player");
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "Zone:TriggerStay:Player");
    }
}

TEST_F(CharacterControllerMoves, IsPushedOutOfWhatMovesIntoIt) {
    CharacterController& player = Character({0, 0.1f, 0});
    Walk(player, {0, 0, 0}, 2);
    // A crate dropped onto its side.
    Box("Crate", {0.8f, 1, 0}, {1, 1, 1});
    // This move holds gravity and nothing sideways, so a change in x can come just from being
    // pushed out. The crate's near face is at x = 0.3, inside the capsule standing at 0.
    Walk(player, {0, 0, 0}, 1);
    EXPECT_LE(Feet(player).x, 0.3f - player.radius() + 1e-3f);
}

TEST_F(CharacterControllerMoves, OutOfTheWorldItDoesNotMove) {
    CharacterController& player = Character({0, 1, 0});
    player.SetEnabled(false);
    // Moving a disabled controller is answered with no contacts and one warning naming the object,
    // not with an exception.
    EXPECT_EQ(player.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Feet(player), glm::vec3(0, 1, 0));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Player'"), std::string::npos);
}

TEST_F(CharacterControllerMoves, BadMotionsAndSettingsAreErrors) {
    CharacterController& player = Character({0, 1, 0});
    EXPECT_THROW(player.Move({std::numeric_limits<float>::infinity(), 0, 0}),
                 std::invalid_argument);
    // The settings are plain fields that take any value when assigned; Move is where they are
    // checked, even for a motion of zero.
    player.slopeLimit = 200;
    EXPECT_THROW(player.Move({0, 0, 0}), std::invalid_argument);
    // Back to a valid limit, so that the next exception can come from the skin width alone.
    player.slopeLimit = 45;
    player.skinWidth = -1;
    EXPECT_THROW(player.Move({0, 0, 0}), std::invalid_argument);
    // An exact comparison: a refused move must throw before it shifts the object at all.
    EXPECT_EQ(Feet(player), glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine::physics_test
