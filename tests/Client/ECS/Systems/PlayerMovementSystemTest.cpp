/*
 * Drives the movement system one frame at a time and checks how stick, camera heading and the Work
 * mark become a step along the ground. The fixture binds the input and parameter services first
 * and adds the system last, because its Init fails without them. A test sets the stick, runs a
 * frame through the base world, then reads the Controllable and LookAtDirection components or the
 * distance covered. The player starts in the air, so tests about walking settle it first.
 */
#include "Client/Databases/PlayerParametersDatabase.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/Systems/PlayerMovementSystem.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Objects/RecordJson.h"
#include "Client/Services/InputService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/SaveService.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PlaneCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Generated/GNTags.h"
#include "PlayerTestWorld.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Client {
namespace {

// At this frame length a full walking step is 4 * 0.02 = 0.08 units and one drop by gravity is
// 9.81 * 0.02 = 0.1962.
constexpr float kFrame = 0.02f;
constexpr float kWalkingSpeed = 4.0f;
constexpr float kAngularSpeed = 10.0f;
// The cleaning speed's levels.
constexpr float kCleaningSpeed = 2.5f;
constexpr float kUpgradedCleaningSpeed = 6.0f;
constexpr float kGravity = 9.81f;

const Gannet::GNTag& CleaningSpeed() {
    return Gannet::Generated::GNTags::PlayerParameters__CleaningSpeed();
}

// A player standing on flat ground, steered through the real input service, and a camera
// looking along +Z unless a test turns it.
class PlayerMovementSystemTest : public PlayerTestWorld {
protected:
    PlayerMovementSystemTest() {
        BindServices();
        runtime.graph.CreateObject("Ground").AddComponent<engine::PlaneCollider>();
        camera = &runtime.graph.CreateObject("Main Camera").AddComponent<engine::Camera>();
        const int rig = world->NewEntity();
        world->GetPool<CameraRef>().Add(rig).instance = camera;
        world->GetPool<CameraSettings>().Add(rig);

        engine::GameObject* object = nullptr;
        player = Entity("Player", {0, 0.5f, 0}, &object);
        controller = &object->AddComponent<engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        world->GetPool<Controllable>().Add(player);
        Movable& movable = world->GetPool<Movable>().Add(player);
        // The system passes this on as LookAtDirection's AccelerationRotation, where the
        // released-stick test looks for it.
        movable.initialAngularSpeed = kAngularSpeed;
        movable.initialMovementSpeed = kWalkingSpeed;
        world->GetPool<CharacterControllerRef>().Add(player).instance = controller;
        Use<PlayerMovementSystem>();
    }

    void BindServices() {
        container->Bind<IInputService>(std::make_unique<InputService>());
        input = container->Resolve<IInputService>();
        // The position in upgradesData is the upgrade level: level 0 gives 2.5 and level 1 gives
        // 6. The tag written here must be the one the tests later pass to SetCurrentUpgradeLevel.
        nlohmann::json cleaning = {{"parameterName", "Cleaning speed"},
                                   {"parameterTag", WriteDataIdentifier(CleaningSpeed())},
                                   {"parameterIcon", "sprites/Icons/CleaningSpeed"},
                                   {"upgradesData",
                                    {{{"price", 0}, {"value", kCleaningSpeed}},
                                     {{"price", 30}, {"value", kUpgradedCleaningSpeed}}}}};
        database.ReadJson({{"parameters", {cleaning}}}, "test parameters");
        // The database and the save service are members of the fixture and are bound by address,
        // unlike the services handed over as unique_ptr.
        container->Bind(&database);
        container->Bind(&save);
        container->Bind<Gannet::IGNEventsService>(std::make_unique<Gannet::GNEventsService>());
        container->Bind<PlayerParametersService>(std::make_unique<PlayerParametersService>());
        parameters = container->Resolve<PlayerParametersService>();
        // The service is built without arguments, so it gets its dependencies here, after the
        // bindings above.
        container->Inject(parameters);
    }

    /// Frames with the stick released until the player stands on the ground.
    void Settle() {
        input->SetInput({0, 0});
        // The start height of 0.5 is used up within three drops of 0.1962, so twenty frames leave
        // a wide margin.
        for (int i = 0; i < 20; ++i) {
            Frame(kFrame);
        }
        // ASSERT_TRUE returns from the function it stands in, which therefore has to return void.
        ASSERT_TRUE(controller->isGrounded());
    }
    /// The player's ground position after one frame of `stick`, less the one before it.
    glm::vec3 StepWith(glm::vec2 stick) {
        input->SetInput(stick);
        const glm::vec3 before = Feet();
        Frame(kFrame);
        return Feet() - before;
    }
    glm::vec3 Feet() { return TransformOf(player).position(); }
    Controllable& Steering() { return world->GetPool<Controllable>().Get(player); }
    LookAtDirection& Facing() { return world->GetPool<LookAtDirection>().Get(player); }
    // The result's y holds the world's z, so callers compare moved.z with the y of a ground
    // vector.
    static glm::vec2 Ground(const glm::vec3& v) { return {v.x, v.z}; }

    // Must stay declared before save, which takes it in its initialiser: members are built in
    // declaration order.
    engine::MemoryKeyValueStore store;
    SaveService save{store};
    PlayerParametersDatabase database;
    IInputService* input = nullptr;
    PlayerParametersService* parameters = nullptr;
    engine::Camera* camera = nullptr;
    engine::CharacterController* controller = nullptr;
    int player = -1;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(PlayerMovementSystemTest, TheSticksDeflectionEntersSquared) {
    Settle();
    struct Case {
        glm::vec2 stick;
        glm::vec3 step;  // along the ground, in one frame
    };
    const float full = kWalkingSpeed * kFrame;
    // Only the length is squared, the direction is kept: {0.3, 0.4} has length 0.5, so the step is
    // 0.08 / 4 = 0.02, split into 0.012 on X and 0.016 on Z. {-0.6, 0.8} has length 1 and gets the
    // full step.
    for (const Case& c : {Case{{0, 1}, {0, 0, full}}, Case{{0, 0.5f}, {0, 0, full / 4}},
                          Case{{-0.6f, 0.8f}, {-0.6f * full, 0, 0.8f * full}},
                          Case{{0.3f, 0.4f}, {0.6f * full / 4, 0, 0.8f * full / 4}}}) {
        const glm::vec3 moved = StepWith(c.stick);
        // Controllable.velocity is the step for this frame, already multiplied by the frame time,
        // and its expected y of 0 shows that gravity is kept out of it.
        ExpectNear(Steering().velocity, c.step, "velocity");
        EXPECT_NEAR(moved.x, c.step.x, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(moved.z, c.step.z, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(moved.y, 0.0f, 1e-3f) << "stays on the ground";
    }
}

TEST_F(PlayerMovementSystemTest, AReleasedStickStopsThePlayerAndKeepsItsFacing) {
    input->SetInput({0, 0});
    // The fixture adds no LookAtDirection, so a frame has to run before Facing can be used.
    Frame(kFrame);
    ASSERT_TRUE(world->GetPool<LookAtDirection>().Has(player)) << "added on the first pass";
    ExpectNear(Facing().Direction, glm::vec3(0.0f), "a first pass with no push faces nowhere");
    EXPECT_FLOAT_EQ(Facing().AccelerationRotation, kAngularSpeed);
    Settle();

    StepWith({1, 0});
    ExpectNear(Facing().Direction, {1, 0, 0}, "facing the push");
    // A marker value: if a frame without a push wrote the component again, this would return to
    // 10.
    Facing().AccelerationRotation = 0.0f;

    for (int i = 0; i < 3; ++i) {
        const glm::vec3 moved = StepWith({0, 0});
        ExpectNear(Steering().velocity, glm::vec3(0.0f), "no walk");
        EXPECT_NEAR(glm::length(Ground(moved)), 0.0f, 1e-5f);
    }
    ExpectNear(Facing().Direction, {1, 0, 0}, "the last facing is kept");
    EXPECT_FLOAT_EQ(Facing().AccelerationRotation, 0.0f) << "not even touched";
    EXPECT_TRUE(controller->isGrounded()) << "gravity still presses the player down";
}

TEST_F(PlayerMovementSystemTest, GravityPullsOneStepEachFrameWithoutBuildingUpAFall) {
    // High enough for two whole drops in the air, from 1 to 0.8038 to 0.6076. A fall that gathered
    // speed would end lower after the second frame.
    TransformOf(player).SetPosition({0, 1, 0});
    input->SetInput({0, 0});
    Frame(kFrame);
    EXPECT_NEAR(Feet().y, 1.0f - kGravity * kFrame, 1e-4f);
    Frame(kFrame);
    EXPECT_NEAR(Feet().y, 1.0f - 2 * kGravity * kFrame, 1e-4f) << "the same step again";
    // The 0.6076 left takes at most four more drops, and the player then rests a skin width above
    // the plane.
    for (int i = 0; i < 10; ++i) {
        Frame(kFrame);
    }
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().y, controller->skinWidth, 1e-3f);
}

TEST_F(PlayerMovementSystemTest, TheCameraTurnsTheWalkButOnlyTheStickSetsItsSpeed) {
    Settle();
    // Keeps the diagonal stick at length 1, so each case is a full push and must cover the same
    // 0.08.
    const float diagonal = 0.70710677f;
    struct Case {
        glm::vec3 cameraDegrees;
        glm::vec2 stick;
        glm::vec3 direction;  // Controllable.direction
    };
    // Looking 60 degrees down, forward flattens to half its length: a diagonal push bends
    // toward the camera's right.
    for (const Case& c : {Case{{0, 0, 0}, {0, 1}, {0, 0, 1}}, Case{{0, 90, 0}, {0, 1}, {1, 0, 0}},
                          Case{{0, 90, 0}, {1, 0}, {0, 0, -1}},
                          Case{{60, 0, 0}, {diagonal, diagonal}, {diagonal, 0, 0.5f * diagonal}},
                          Case{{60, 0, 0}, {0, 1}, {0, 0, 0.5f}}}) {
        camera->transform().SetEulerAngles(c.cameraDegrees);
        const glm::vec3 moved = StepWith(c.stick);
        ExpectNear(Steering().direction, c.direction, "direction");
        // The direction can be shorter than 1, but the step must not shrink with it, so it is
        // normalised first. For the diagonal push, {0.7071, 0.3536} becomes {0.8944, 0.4472}, a
        // step of about 0.0716 on X and 0.0358 on Z.
        const glm::vec2 along = glm::normalize(Ground(c.direction));
        const glm::vec2 expected = along * (kWalkingSpeed * kFrame);
        EXPECT_NEAR(moved.x, expected.x, 1e-3f) << c.cameraDegrees.x << "," << c.cameraDegrees.y;
        EXPECT_NEAR(moved.z, expected.y, 1e-3f) << c.cameraDegrees.x << "," << c.cameraDegrees.y;
    }
}

TEST_F(PlayerMovementSystemTest, AtWorkThePlayerWalksAtTheCleaningSpeedOfItsLevel) {
    Settle();
    // The mark alone switches the speed from Movable's to the parameter's: 2.5 * 0.02 = 0.05 a
    // frame instead of 0.08.
    world->GetPool<Work>().Add(player);
    EXPECT_NEAR(StepWith({0, 1}).z, kCleaningSpeed * kFrame, 1e-4f);
    // The new level counts from the next frame without another Init: 6 * 0.02 = 0.12, and half a
    // push still gives a quarter of that, 0.03.
    parameters->SetCurrentUpgradeLevel(CleaningSpeed(), 1);
    EXPECT_NEAR(StepWith({0, 1}).z, kUpgradedCleaningSpeed * kFrame, 1e-4f) << "at once";
    EXPECT_NEAR(StepWith({0, 0.5f}).z, kUpgradedCleaningSpeed * kFrame / 4, 1e-4f);

    world->GetPool<Work>().Del(player);
    EXPECT_NEAR(StepWith({0, 1}).z, kWalkingSpeed * kFrame, 1e-4f) << "back to walking";
}

TEST(PlayerMovementSystemSetupTest, NeedsTheInputAndThePlayerParameters) {
    engine::ecs::World world;
    Gannet::GNContainer container;
    // std::any matches the exact stored type, so the pointer is cast to the interface first; a
    // stored GNContainer* could not be read back as IGNContainer*.
    engine::ecs::Systems systems{&world, std::any(static_cast<Gannet::IGNContainer*>(&container))};
    systems.Add(std::make_unique<PlayerMovementSystem>());
    // Adding the system to an empty container's group passes; the error comes from Init.
    EXPECT_THROW(systems.Init(), std::logic_error);
}

}  // namespace
}  // namespace Client
