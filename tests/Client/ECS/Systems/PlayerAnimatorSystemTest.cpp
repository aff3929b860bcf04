/*
 * Checks that PlayerAnimatorSystem turns the player's velocity into a smoothed Speed parameter on
 * the animator. The target is the velocity's length over the maximum speed; each fixed step moves
 * the stored speed part of the way there, by smoothness times the step, and passes it on. The
 * fixture uses the game's own assets, since the animator needs its real controller.
 */
#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/Systems/PlayerAnimatorSystem.h"
#include "Engine/Animation/Animator.h"
#include "PlayerTestWorld.h"

#include <stdexcept>

namespace Client {
namespace {

constexpr float kStep = 0.02f;
constexpr float kMaxSpeed = 5.0f;

// The player with the game's character animator, walking at `kMaxSpeed` (3, 0, 4).
class PlayerAnimatorSystemTest : public PlayerTestWorld {
protected:
    PlayerAnimatorSystemTest() : PlayerTestWorld(BEACH_ASSETS_DIR) {
        // Created detached so that the controller is already set when the object joins the scene.
        engine::GameObject& object = runtime.graph.CreateDetached("Player");
        animator = &object.AddComponent<engine::Animator>();
        animator->controller = engine::AssetKey{"animators/Character"};
        runtime.graph.Attach(object, runtime.graph.activeScene());

        player = world->NewEntity();
        world->GetPool<Player>().Add(player);
        world->GetPool<CharacterControllerRef>().Add(player);
        world->GetPool<Velocity>().Add(player).value = {3, 0, 4};
        world->GetPool<AnimatorRef>().Add(player).instance = animator;
        AnimatorSettings& settings = world->GetPool<AnimatorSettings>().Add(player);
        settings.maxMovementSpeed = kMaxSpeed;
        settings.smoothness = 5.0f;
        Use<PlayerAnimatorSystem>();
    }
    AnimatorSettings& Settings() { return world->GetPool<AnimatorSettings>().Get(player); }
    float AnimatorSpeed() const { return animator->GetFloat("Speed"); }

    engine::Animator* animator = nullptr;
    int player = -1;
};

TEST_F(PlayerAnimatorSystemTest, AtTheMaximumSpeedTheWalkConvergesOnOne) {
    // The target is 5 / 5 = 1 and the factor 5 * 0.02 = 0.1, so the speed goes from 0 to 0.1.
    FixedStep(kStep);
    EXPECT_FLOAT_EQ(Settings().speed, 0.1f) << "a tenth of the way in one step";
    EXPECT_FLOAT_EQ(AnimatorSpeed(), 0.1f);
    // Each step leaves nine tenths of the gap, so 200 steps shrink it far below the tolerance.
    for (int i = 0; i < 200; ++i) {
        FixedStep(kStep);
    }
    EXPECT_NEAR(Settings().speed, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(AnimatorSpeed(), Settings().speed);

    world->GetPool<Velocity>().Get(player).value = glm::vec3(0.0f);
    for (int i = 0; i < 200; ++i) {
        FixedStep(kStep);
    }
    EXPECT_NEAR(AnimatorSpeed(), 0.0f, 1e-5f) << "and back to rest";
}

TEST_F(PlayerAnimatorSystemTest, ASmoothingFactorOverOneLandsOnTheTarget) {
    // 100 * 0.02 gives a factor of 2, which is held at 1; the target is 2.5 / 5 = 0.5.
    Settings().smoothness = 100.0f;
    world->GetPool<Velocity>().Get(player).value = {0, 0, kMaxSpeed / 2};
    FixedStep(kStep);
    EXPECT_FLOAT_EQ(AnimatorSpeed(), 0.5f) << "no overshoot";
}

// Its authored values are checked by their authoring; a part missing is still an error.
TEST_F(PlayerAnimatorSystemTest, APlayerWithoutItsAnimatorIsAnError) {
    // The player keeps its other components, so the system must report the gap and not quietly
    // pass the entity over.
    world->GetPool<AnimatorRef>().Del(player);
    EXPECT_THROW(FixedStep(kStep), std::logic_error);
}

}  // namespace
}  // namespace Client
