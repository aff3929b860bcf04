// Procedural poses authored in template files: a figure's limbs follow its animator's state,
// new states fade in, and castles and machines move their body. Checks are of directions and
// sizes, not of exact values.

#include "AnimationTestWorld.h"
#include "Engine/Scene/Transform.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace engine::test {
namespace {

// A figure on the game's character controller: the limbs under the body, each at its joint; the
// left leg's rest is turned a little, which the pose keeps. The pose finds the animator itself.
constexpr std::string_view kFigure = R"({ "objects": [ {
  "name": "Visitor",
  "components": [
    { "type": "Animator", "fields": { "controller": "animators/Character" } },
    { "type": "ProceduralPose", "fields": {
        "body": { "ref": "body" }, "head": { "ref": "head" },
        "leftArm": { "ref": "leftArm" }, "rightArm": { "ref": "rightArm" },
        "leftLeg": { "ref": "leftLeg" }, "rightLeg": { "ref": "rightLeg" },
        "tool": { "ref": "tool" }, "crossFade": 0.2 } } ],
  "children": [ { "id": "body", "name": "Body", "transform": { "position": [0, 0.9, 0] },
    "children": [
      { "id": "head", "name": "Head", "transform": { "position": [0, 0.6, 0] } },
      { "id": "leftArm", "name": "LeftArm", "transform": { "position": [-0.25, 0.5, 0] } },
      { "id": "rightArm", "name": "RightArm", "transform": { "position": [0.25, 0.5, 0] },
        "children": [ { "id": "tool", "name": "Tool", "transform": { "position": [0, -0.6, 0] } } ] },
      { "id": "leftLeg", "name": "LeftLeg",
        "transform": { "position": [-0.1, 0, 0], "rotation": [0, 5, 0] } },
      { "id": "rightLeg", "name": "RightLeg", "transform": { "position": [0.1, 0, 0] } } ] } ]
} ] })";

// A castle whose look is one child, and a machine, each moving only its body.
constexpr std::string_view kCastle = R"({ "objects": [ {
  "name": "Castle",
  "components": [
    { "type": "Animator", "id": "animator", "fields": { "controller": "animators/Castle" } },
    { "type": "ProceduralPose",
      "fields": { "animator": { "ref": "animator" }, "body": { "ref": "look" },
                  "sinkDepth": 0.8, "crossFade": 0 } } ],
  "children": [ { "id": "look", "name": "Look", "transform": { "position": [0, 0.2, 0] } } ]
} ] })";
// The object has an id so that body can refer to the object itself. The pulse therefore shows in
// the root's own scale and not in a child's.
constexpr std::string_view kMachine = R"({ "objects": [ {
  "name": "Machine", "id": "machine",
  "components": [
    { "type": "Animator", "fields": { "controller": "animators/Machine" } },
    { "type": "ProceduralPose", "fields": { "body": { "ref": "machine" } } } ]
} ] })";

// Writes the controllers and templates once for each test, then spawns figures from them and
// measures how far their parts have moved from the authored pose.
class ProceduralPoseTest : public AnimationTestWorld {
protected:
    ProceduralPoseTest() {
        // The templates name these controllers by key, so the copies must exist before the first
        // Spawn.
        for (const char* name : {"Character", "Castle", "Machine"}) {
            CopyGameController(name);
        }
        WriteAsset("prefabs/Figure", kFigure);
        WriteAsset("prefabs/Castle", kCastle);
        WriteAsset("prefabs/Machine", kMachine);
    }

    // Each call makes a separate instance, so two figures from one key can be driven differently
    // in the same test.
    GameObject& Spawn(std::string_view key) {
        return templates().Instantiate(AssetKey{std::string(key)});
    }
    static Transform& Part(GameObject& root, std::string_view path) {
        Transform* part = root.transform().Find(path);
        // The result is a reference and cannot stand for a missing part, so a wrong path throws
        // with its name and fails the test there.
        if (!part) {
            throw std::logic_error("no part " + std::string(path));
        }
        return *part;
    }
    // Degrees between a part's rotation now and its authored one.
    static float TurnFromRest(const Transform& part, const glm::quat& rest) {
        // Multiplying by the inverse of the rest rotation leaves just the turn added by the pose.
        // The angle has no direction, so a swing forward and one back both count as positive.
        return glm::degrees(glm::angle(glm::inverse(rest) * part.localRotation()));
    }
};

TEST_F(ProceduralPoseTest, WalkingSwingsTheLegsWhileStandingOnlyBreathes) {
    GameObject& walker = Spawn("prefabs/Figure");
    GameObject& stander = Spawn("prefabs/Figure");
    walker.GetComponent<Animator>()->SetFloat("Speed", 1.0f);
    // Read before the first step, while the leg still has its authored turn of 5 degrees. Measured
    // from no rotation at all, the standing figure would seem to be 5 degrees off and fail the
    // limit below.
    const glm::quat rest = Part(walker, "Body/LeftLeg").localRotation();
    float walkerSwing = 0.0f;
    float standerSwing = 0.0f;
    for (int i = 0; i < 16; ++i) {
        Step(0.05);
        // The largest turn over 0.8 s is kept because a swinging leg passes through its rest,
        // where a single sample could read almost nothing.
        walkerSwing = std::max(walkerSwing, TurnFromRest(Part(walker, "Body/LeftLeg"), rest));
        standerSwing = std::max(standerSwing, TurnFromRest(Part(stander, "Body/LeftLeg"), rest));
    }
    EXPECT_GT(walkerSwing, 20.0f);
    EXPECT_LT(standerSwing, 0.5f) << "standing keeps the authored leg";
    EXPECT_LT(glm::distance(Part(stander, "Body").localPosition(), glm::vec3(0, 0.9f, 0)), 0.02f)
        << "only a breath";
}

TEST_F(ProceduralPoseTest, ANewStateFadesInOverTheCrossFade) {
    GameObject& figure = Spawn("prefabs/Figure");
    // Lets the figure take its standing pose first, so that the fade has a pose to start from.
    Step(0.05);
    figure.GetComponent<Animator>()->SetBool("Sit_b", true);
    Step(0.05);
    // This is 0.05 s into a fade of 0.2 s. Sitting lowers the body by 0.45, and a plain quarter of
    // that would put it near 0.79, well inside the bounds of 0.55 and 0.89.
    const float fading = Part(figure, "Body").localPosition().y;
    EXPECT_LT(fading, 0.89f);
    EXPECT_GT(fading, 0.9f - 0.45f + 0.1f) << "a quarter into the fade, far from seated";
    // With this step 0.35 s have passed since the flag was set, so the fade is over and the body
    // is at its seated height.
    Step(0.3);
    EXPECT_NEAR(Part(figure, "Body").localPosition().y, 0.9f - 0.45f, 0.02f);
    // A limb hangs along its own negative y axis. Turned by the world rotation, that axis shows
    // where the limb points, and z above 0.95 means within about 18 degrees of forward.
    const glm::vec3 thigh = Part(figure, "Body/RightLeg").rotation() * glm::vec3(0, -1, 0);
    EXPECT_GT(thigh.z, 0.95f) << "legs forward";
}

TEST_F(ProceduralPoseTest, CarryingHoldsTheArmsForwardWhileTheLegsWalk) {
    GameObject& carrier = Spawn("prefabs/Figure");
    Animator& animator = *carrier.GetComponent<Animator>();
    animator.SetBool("LoungersInHand_b", true);
    animator.SetFloat("Speed", 1.0f);
    const glm::quat rest = Part(carrier, "Body/RightLeg").localRotation();
    float legSwing = 0.0f;
    for (int i = 0; i < 16; ++i) {
        Step(0.05);
        legSwing = std::max(legSwing, TurnFromRest(Part(carrier, "Body/RightLeg"), rest));
    }
    // Checked first, because arms and legs measured in another state would say nothing about
    // carrying.
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Carry"));
    EXPECT_GT(legSwing, 20.0f);
    for (const char* arm : {"Body/LeftArm", "Body/RightArm"}) {
        // The world rotation takes in any lean of the body as well. A z above 0.9 allows about 26
        // degrees away from forward.
        const glm::vec3 pointing = Part(carrier, arm).rotation() * glm::vec3(0, -1, 0);
        EXPECT_GT(pointing.z, 0.9f) << arm << " points forward";
    }
}

TEST_F(ProceduralPoseTest, ACastleGrowsOverItsBuildAndSinksWhenItGoesDown) {
    GameObject& castle = Spawn("prefabs/Castle");
    Animator& animator = *castle.GetComponent<Animator>();
    Transform& look = Part(castle, "Look");
    animator.SetFloat("Multiplier", 0.5f);  // a two-second build
    // One step is 0.05 of 2 s, a fortieth of the build, so the castle is still almost without
    // size. The template's crossFade of 0 means no fade blurs this.
    Step(0.05);
    EXPECT_LT(look.localScale().x, 0.05f) << "from nothing";
    // Together with the first step this makes 20 steps, or 1 s: half of the build. The wide bounds
    // leave the shape of the growth open.
    for (int i = 0; i < 19; ++i) {
        Step(0.05);
    }
    EXPECT_GT(look.localScale().x, 0.3f);
    EXPECT_LT(look.localScale().x, 0.7f);
    // These 25 steps bring the total to 2.25 s, past the end of the build, so the size must have
    // stopped at exactly 1 and the position must be the authored one.
    for (int i = 0; i < 25; ++i) {
        Step(0.05);
    }
    EXPECT_FLOAT_EQ(look.localScale().x, 1.0f) << "built, and it stays";
    EXPECT_FLOAT_EQ(look.localPosition().y, 0.2f);

    animator.SetTrigger("Down");
    animator.SetFloat("Multiplier", 1.0f);
    for (int i = 0; i < 25; ++i) {
        Step(0.05);
    }
    // The body ends sinkDepth below its authored height: 0.2 - 0.8 = -0.6.
    EXPECT_NEAR(look.localPosition().y, 0.2f - 0.8f, 1e-4f);
    EXPECT_LT(look.localScale().y, 0.5f);
}

TEST_F(ProceduralPoseTest, AMachinePulsesOnlyWhileItWorks) {
    GameObject& machine = Spawn("prefabs/Machine");
    float idleSize = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step(0.05);
        // The largest size is compared with exactly 1 below, so growth in even one of the idle
        // steps would fail.
        idleSize = std::max(idleSize, machine.transform().localScale().x);
    }
    // The same machine is measured before and after the flag, so the flag is the one thing that
    // differs between the two half-second windows.
    machine.GetComponent<Animator>()->SetBool("Work_b", true);
    float workingSize = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step(0.05);
        // A pulse rises and falls, so the peak is kept; the last sample could fall where the size
        // is back near 1.
        workingSize = std::max(workingSize, machine.transform().localScale().x);
    }
    EXPECT_FLOAT_EQ(idleSize, 1.0f);
    EXPECT_GT(workingSize, 1.05f);
}

}  // namespace
}  // namespace engine::test
