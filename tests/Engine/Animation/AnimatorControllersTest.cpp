// The controller cache, and the game's own controllers: they read, carry the parameters the game
// sets with the types it sets them with, and reach each state and come back.

#include "AnimationTestWorld.h"
#include "Engine/Animation/AnimatorHash.h"
#include "Engine/Assets/AssetError.h"

#include <string>

namespace engine::test {
namespace {

using AnimatorControllersTest = AnimationTestWorld;

// A key that loaded is answered from the cache, while a key that failed leaves nothing behind, so
// asking again fails again instead of returning a half-read controller.
TEST_F(AnimatorControllersTest, ReadsEachKeyOnceAndKeepsNoFailure) {
    CopyGameController("Machine");
    // A lone brace is JSON cut off in the middle, so the file exists but cannot be read, unlike
    // Nowhere below, which has no file.
    WriteController("Broken", "{");
    AnimatorControllers& controllers = runtime().controllers();
    const auto machine = controllers.Load("animators/Machine");
    EXPECT_EQ(controllers.Load("animators/Machine"), machine);
    EXPECT_EQ(machine->key, "animators/Machine");
    EXPECT_THROW(controllers.Load("animators/Broken"), AssetError);
    EXPECT_THROW(controllers.Load("animators/Broken"), AssetError);
    EXPECT_THROW(controllers.Load("animators/Nowhere"), AssetError);
    // Five calls to Load leave one entry: the two for Machine share it and the three that threw
    // added none.
    EXPECT_EQ(controllers.size(), 1u);
}

TEST_F(AnimatorControllersTest, TheGameControllersHaveTheParametersTheGameSets) {
    // The type matters as much as the name, because an animator ignores a setter of the wrong type
    // with just a debug line, and the figure would simply not react.
    const struct {
        const char* controller;
        const char* parameter;
        AnimatorParameterType type;
    } cases[] = {
        {"Character", "Speed", AnimatorParameterType::Float},
        {"Character", "Sit_b", AnimatorParameterType::Bool},
        {"Character", "Lie_b", AnimatorParameterType::Bool},
        {"Character", "Cry_b", AnimatorParameterType::Bool},
        {"Character", "CryType_int", AnimatorParameterType::Int},
        {"Character", "Leveling_b", AnimatorParameterType::Bool},
        {"Character", "LoungersInHand_b", AnimatorParameterType::Bool},
        {"Character", "Work_b", AnimatorParameterType::Bool},
        {"Castle", "Multiplier", AnimatorParameterType::Float},
        {"Castle", "Down", AnimatorParameterType::Trigger},
        {"Machine", "Work_b", AnimatorParameterType::Bool},
        {"Lounger", "Picked_b", AnimatorParameterType::Bool},
        {"Lounger", "Dropped_b", AnimatorParameterType::Bool},
    };
    for (const char* name : {"Character", "Castle", "Machine", "Lounger"}) {
        CopyGameController(name);
    }
    for (const auto& c : cases) {
        const auto controller =
            runtime().controllers().Load(std::string("animators/") + c.controller);
        // FindParameter gives a negative index for an unknown name. The ASSERT has to stop the
        // test there, since the cast below would turn -1 into a huge index.
        const int index = controller->FindParameter(AnimatorNameHash(c.parameter));
        ASSERT_GE(index, 0) << c.controller << " lacks " << c.parameter;
        EXPECT_EQ(controller->parameters[static_cast<std::size_t>(index)].type, c.type)
            << c.controller << " " << c.parameter;
    }
}

TEST_F(AnimatorControllersTest, TheCharacterReachesEachStateFromLocomotionAndComesBack) {
    CopyGameController("Character");
    // cryType separates the two Cry_b rows: 0 leads to Cry and 1 to Wail. The other rows leave it
    // at 0.
    const struct {
        const char* flag;
        int cryType;
        const char* state;
    } cases[] = {
        {"Sit_b", 0, "Sit"},   {"Lie_b", 0, "Lie"},        {"Cry_b", 0, "Cry"},
        {"Cry_b", 1, "Wail"},  {"Leveling_b", 0, "Level"}, {"LoungersInHand_b", 0, "Carry"},
        {"Work_b", 0, "Work"},
    };
    for (const auto& c : cases) {
        // A new animator for each row starts from the defaults, so no flag or cry type carries
        // over from the row before.
        Animator& animator = AddAnimator("animators/Character");
        animator.SetInteger("CryType_int", c.cryType);
        animator.SetBool(c.flag, true);
        Step();
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
        // Only the flag is cleared. In the Wail row CryType_int is still 1, so the way back must
        // not depend on it.
        animator.SetBool(c.flag, false);
        Step();
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Locomotion")) << c.state;
    }
}

}  // namespace
}  // namespace engine::test
