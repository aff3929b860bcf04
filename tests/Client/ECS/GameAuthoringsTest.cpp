/*
 * Loads small JSON scenes through a real runtime and checks which ECS components, with which
 * values, the authoring components leave on the entities. The fixture registers the game's types,
 * creates the context root and binds the worlds service; Load then writes, loads and starts a
 * scene, and EntityOf leads from an object's name to its entity in that shared world. Scenes that
 * must be refused are judged by the text of the AssetError and by the absence of their objects.
 * The last test needs no fixture: it compares the registered authorings with the type names found
 * in the shipped scenes and prefabs.
 */
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Footprints.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/GameAuthorings.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/CameraModule/Components/CameraTarget.h"
#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/RegisterGameComponents.h"
#include "Engine/Animation/Animator.h"
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/TagRef.h"
#include "Support/TempSceneFile.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Client {
namespace {

using engine::GameObject;

class GameAuthoringsTest : public ::testing::Test {
protected:
    // The order matters: the types are registered before a scene can name them, the root is
    // created before its container is asked for, and the worlds service is bound before the first
    // Load, so entity roots and tests work on the same world.
    GameAuthoringsTest() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        RegisterGameComponents(runtime.registry);
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
        container.Bind<Gannet::IGNWorldsService>(std::make_unique<Gannet::GNWorldsService>());
        // Borrowed: the container owns the service, and the service owns the world.
        world = &container.Resolve<Gannet::IGNWorldsService>()->Default();
        // The mapping is reached through static calls and outlives a single fixture, so entries of
        // an earlier test are dropped before this one starts.
        Gannet::GNEntityMappingService::Clean();
    }
    // A destructor's body runs before its members are destroyed, so the mapping is emptied while
    // the runtime and its objects still exist.
    ~GameAuthoringsTest() override {
        Gannet::GNEntityMappingService::Clean();
        engine::SetTerminalLogEnabled(true);
    }

    // Loads the file and runs the frame in which its entity roots start.
    void Load(const std::string& json) {
        // Lives until Load returns, or until an exception leaves it, so the file is there for the
        // whole load.
        const test_support::TempSceneFile file(json);
        runtime.scenes.LoadScene(file.path());
        runtime.loop.RunFrame(1.0 / 60.0);
    }
    // Both expectations are non-fatal. With no object of that name, the && skips the lookup
    // instead of dereferencing null, and the caller gets -1 along with the reported failure.
    int EntityOf(const std::string& name) {
        GameObject* object = runtime.graph.Find(name);
        EXPECT_NE(object, nullptr) << name;
        int entity = -1;
        EXPECT_TRUE(object && Gannet::GNEntityMappingService::GetEntity(*object, world, entity))
            << name;
        return entity;
    }

    engine::Runtime runtime;
    // Set in the constructor's body, once the service exists; not owned.
    engine::ecs::World* world = nullptr;
};

TEST_F(GameAuthoringsTest, ASceneFileAuthorsTheEntityWithItsValues) {
    // The two vectors and the two speeds hold different numbers, so a field read into its
    // neighbour would show up below.
    Load(R"({"objects": [
        {"id": "player", "name": "Player", "children": [{"id": "model", "name": "Model"}],
         "components": [
            {"type": "GNEntity"},
            {"type": "_Player"},
            {"type": "_Init"},
            {"type": "_Velocity", "fields": {"value": [1, 2, 3], "previousPosition": [4, 5, 6]}},
            {"type": "_Movable",
             "fields": {"initialAngularSpeed": 90, "initialMovementSpeed": 4.5}},
            {"type": "_GraphicTransformRef", "fields": {"instance": {"ref": "model"}}},
            {"type": "_TagRef", "fields": {"tags": [
                {"id": "f255e6cd-a73d-44af-9678-b4b2c31c2227", "name": "Items/Cash"}]}}
         ]},
        {"name": "Rock", "components": [{"type": "GNEntity"}]}
    ]})");

    const int player = EntityOf("Player");
    EXPECT_TRUE(world->GetPool<Player>().Has(player));
    EXPECT_TRUE(world->GetPool<Init>().Has(player));
    const Velocity& velocity = world->GetPool<Velocity>().Get(player);
    EXPECT_EQ(velocity.value, glm::vec3(1, 2, 3));
    EXPECT_EQ(velocity.previousPosition, glm::vec3(4, 5, 6));
    const Movable& movable = world->GetPool<Movable>().Get(player);
    EXPECT_FLOAT_EQ(movable.initialAngularSpeed, 90.0f);
    EXPECT_FLOAT_EQ(movable.initialMovementSpeed, 4.5f);
    // The scene refers to the child by its id, "model", while this lookup goes by its name,
    // "Model"; both have to end at the same transform.
    EXPECT_EQ(world->GetPool<GraphicTransformRef>().Get(player).instance,
              &runtime.graph.Find("Model")->transform());

    // The tag is authored as an id with a name and has to equal the generated constant.
    EXPECT_EQ(world->GetPool<Gannet::TagRef>().Get(player).tags,
              std::vector<Gannet::GNTag>{Gannet::Generated::GNTags::Items__Cash()});

    // Rock has a bare entity root, which shows that GameObjectRef comes from the root itself and
    // does not depend on a game authoring.
    const int rock = EntityOf("Rock");
    EXPECT_FALSE(world->GetPool<Init>().Has(rock)) << "only _Init adds the mark";
    EXPECT_TRUE(world->GetPool<Gannet::GameObjectRef>().Has(rock));
}

// An authored instance wins, then the object's own collider of either shape, then null. Pointer
// has a box of its own and still keeps Ball's sphere; Bare has no collider and still receives the
// component, holding null.
TEST_F(GameAuthoringsTest, ColliderRefFallsBackToTheObjectsOwnCollider) {
    Load(R"({"objects": [
        {"name": "Zone", "components": [
            {"type": "BoxCollider"}, {"type": "GNEntity"}, {"type": "_ColliderRef"}]},
        {"id": "ball", "name": "Ball", "components": [
            {"type": "SphereCollider", "id": "sphere"}, {"type": "GNEntity"},
            {"type": "_ColliderRef"}, {"type": "_SphereColliderRef",
             "fields": {"instance": {"ref": "sphere"}}}]},
        {"name": "Pointer", "components": [
            {"type": "BoxCollider"}, {"type": "GNEntity"},
            {"type": "_ColliderRef", "fields": {"instance": {"ref": "sphere"}}}]},
        {"name": "Bare", "components": [{"type": "GNEntity"}, {"type": "_ColliderRef"}]}
    ]})");

    // Goes through the entity rather than the scene object, so it reads what the authoring wrote
    // into the world.
    const auto collider = [&](const char* name) {
        return world->GetPool<ColliderRef>().Get(EntityOf(name)).instance;
    };
    GameObject& ball = *runtime.graph.Find("Ball");
    EXPECT_EQ(collider("Zone"), runtime.graph.Find("Zone")->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(collider("Ball"), ball.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(collider("Pointer"), ball.GetComponent<engine::SphereCollider>())
        << "an authored reference is kept";
    EXPECT_EQ(collider("Bare"), nullptr);
    EXPECT_EQ(world->GetPool<SphereColliderRef>().Get(EntityOf("Ball")).instance,
              ball.GetComponent<engine::SphereCollider>());
}

TEST_F(GameAuthoringsTest, TheCameraRigFollowsTheAuthoredPlayer) {
    // References here lead to two kinds of things: "animator" and "camera" are ids of components,
    // while "player" is the id of an object.
    Load(R"({"objects": [
        {"id": "player", "name": "Player", "components": [
            {"type": "Animator", "id": "animator"}, {"type": "GNEntity"},
            {"type": "_CameraTarget"},
            {"type": "_AnimatorRef", "fields": {"instance": {"ref": "animator"}}},
            {"type": "_Footprints", "fields": {
                "leftFootprint": {"id": "b55d4e63-93d0-4b34-94b4-edb280e80ba7"},
                "rightFootprint": {"id": "ded0fc33-0fca-4981-80c2-c85199f3f08b"},
                "distance": 0.8, "height": 1.5}}]},
        {"name": "Camera Rig", "components": [
            {"type": "Camera", "id": "camera"}, {"type": "GNEntity"},
            {"type": "_CameraRef", "fields": {"instance": {"ref": "camera"}}},
            {"type": "_CameraSettings", "fields": {
                "target": {"ref": "player"}, "offset": [0, 9, -7], "acceleration": 4}}]}
    ]})");

    GameObject& player = *runtime.graph.Find("Player");
    const int playerEntity = EntityOf("Player");
    EXPECT_TRUE(world->GetPool<CameraTarget>().Has(playerEntity));
    EXPECT_EQ(world->GetPool<AnimatorRef>().Get(playerEntity).instance,
              player.GetComponent<engine::Animator>());
    const Footprints& footprints = world->GetPool<Footprints>().Get(playerEntity);
    // The prefabs are authored by id alone, without a name, so the id has to be enough to match
    // the generated constants.
    EXPECT_EQ(footprints.leftFootprint, Gannet::Generated::GNPrefabs::Others__Left_Footprint());
    EXPECT_EQ(footprints.rightFootprint, Gannet::Generated::GNPrefabs::Others__Right_Footprint());
    EXPECT_FLOAT_EQ(footprints.distance, 0.8f);
    EXPECT_FLOAT_EQ(footprints.height, 1.5f);

    const int rig = EntityOf("Camera Rig");
    EXPECT_EQ(world->GetPool<CameraRef>().Get(rig).instance,
              runtime.graph.Find("Camera Rig")->GetComponent<engine::Camera>());
    const CameraSettings& settings = world->GetPool<CameraSettings>().Get(rig);
    // The reference names an object, but the component holds that object's transform.
    EXPECT_EQ(settings.target, &player.transform());
    EXPECT_EQ(settings.offset, glm::vec3(0, 9, -7));
    EXPECT_FLOAT_EQ(settings.acceleration, 4.0f);
}

// The box of the object's own mesh, else of the first mesh below it (depth first), centred
// relative to the object and rounded to 3 decimals; none without a mesh.
TEST_F(GameAuthoringsTest, BoundsRefMeasuresTheItemsModel) {
    Load(R"({"objects": [
        {"name": "Crate", "transform": {"position": [4, 1, 0], "scale": [0.5, 0.25, 2]},
         "components": [{"type": "MeshRenderer"}, {"type": "GNEntity"}, {"type": "_BoundsRef"}],
         "children": [{"name": "Lid", "transform": {"scale": [9, 9, 9]},
                       "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Can", "transform": {"position": [-2, 0, 3]},
         "components": [{"type": "GNEntity"}, {"type": "_BoundsRef"}],
         "children": [
            {"name": "Label"},
            {"name": "Body", "transform": {"position": [0, 0.13, 0], "scale": [0.1234, 0.13, 0.1234]},
             "components": [{"type": "MeshRenderer", "fields": {"shape": "Cylinder"}}]}]},
        {"name": "Ghost", "transform": {"position": [1, 1, 1]},
         "components": [{"type": "GNEntity"}, {"type": "_BoundsRef"}]}
    ]})");

    const auto bounds = [&](const char* name) {
        return world->GetPool<BoundsRef>().Get(EntityOf(name)).bounds;
    };
    // Crate stands at (4, 1, 0), yet its centre is zero, because bounds are measured from the
    // object and not from the world's origin.
    EXPECT_EQ(bounds("Crate").center, glm::vec3(0.0f));
    EXPECT_EQ(bounds("Crate").size(), glm::vec3(0.5f, 0.25f, 2.0f)) << "its own mesh, not its lid";
    // Label comes first but has no mesh, so the search goes on to Body. A scale of 0.13 gives a
    // height of 0.26, as the cylinder is two units tall at scale one, and the width of 0.1234 is
    // rounded to 0.123.
    EXPECT_EQ(bounds("Can").center, glm::vec3(0.0f, 0.13f, 0.0f));
    EXPECT_EQ(bounds("Can").size(), glm::vec3(0.123f, 0.26f, 0.123f)) << "rounded";
    // With no mesh on it or below it, Ghost still gets the component, holding default bounds and
    // nothing taken from its position of (1, 1, 1).
    EXPECT_EQ(bounds("Ghost"), engine::Bounds{});
}

// An authored stack starts with one empty column per anchor; the player's routes its items by
// their tags.
TEST_F(GameAuthoringsTest, AStackStartsWithAColumnPerAnchor) {
    // The anchors are referred to ahead of the children that carry those ids, and "stackObject"
    // points back at the very object being loaded, so references must not depend on the order in
    // which objects appear.
    Load(R"({"objects": [
        {"id": "carrier", "name": "Carrier", "components": [
            {"type": "GNEntity"},
            {"type": "_Stack", "fields": {"pickupTime": 0.3, "maxObjStackCount": 6,
             "stackTargetTransforms": [{"ref": "left"}, {"ref": "right"}]}},
            {"type": "_StackParent", "fields": {"stacks": [{"itemsTag": [
                {"id": "f255e6cd-a73d-44af-9678-b4b2c31c2227", "name": "Items/Cash"}],
                "stackObject": {"ref": "carrier"}}]}}],
         "children": [{"id": "left", "name": "Left"}, {"id": "right", "name": "Right"}]}
    ]})");

    const int carrier = EntityOf("Carrier");
    const Stack& stack = world->GetPool<Stack>().Get(carrier);
    // The comparison includes the order: anchors stay as listed, left before right.
    EXPECT_EQ(stack.stackTargetTransforms,
              (std::vector<engine::Transform*>{&runtime.graph.Find("Left")->transform(),
                                               &runtime.graph.Find("Right")->transform()}));
    // Nothing in the scene sets the columns; their number follows from the two anchors.
    EXPECT_EQ(stack.StacksContent.size(), 2u);
    EXPECT_EQ(stack.maxObjStackCount, 6);
    const StackParent& parent = world->GetPool<StackParent>().Get(carrier);
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(parent.stacks.size(), 1u);
    EXPECT_EQ(parent.stacks[0].StackObject(), runtime.graph.Find("Carrier"));
}

TEST_F(GameAuthoringsTest, ABadAuthoredValueNamesTheField) {
    try {
        // Two numbers are given where the vector takes three.
        Load(R"({"objects": [{"name": "Walker", "components": [
            {"type": "GNEntity"}, {"type": "_Velocity", "fields": {"value": [1, 2]}}]}]})");
        FAIL() << "the scene loaded";
    } catch (const engine::AssetError& error) {
        const std::string message = error.what();
        // Searches for a part of the message, so the test fixes the component and field names but
        // leaves the rest of the wording free.
        EXPECT_NE(message.find("\"_Velocity\", field \"value\""), std::string::npos) << message;
    }
    // The entity root was valid and listed first, yet the object must be gone as a whole.
    EXPECT_EQ(runtime.graph.Find("Walker"), nullptr) << "nothing is left half-loaded";
}

// Values the systems would fail on every step are refused once, when the file is loaded.
TEST_F(GameAuthoringsTest, AuthoredValuesTheSystemsCannotUseAreLoadErrors) {
    // Each row pairs one component's JSON with the message it must cause. A field left out and a
    // field set to null are both refused as not set. Where a row fills one field properly, as
    // _MoneyIndication does with "indicationObject", the error has to name the other one. The last
    // two rows tell an empty anchor list from a list with a hole, whose index counts from zero.
    const struct {
        const char* component;
        const char* message;
    } cases[] = {
        {R"({"type": "_AnimatorSettings", "fields": {"maxMovementSpeed": 0, "smoothness": 8}})",
         R"(component "_AnimatorSettings", field "maxMovementSpeed": must be above 0, got 0)"},
        {R"({"type": "_AnimatorRef"})",
         R"(component "_AnimatorRef", field "instance": must be set)"},
        {R"({"type": "_CharacterControllerRef", "fields": {"instance": null}})",
         R"(component "_CharacterControllerRef", field "instance": must be set)"},
        {R"({"type": "_CameraRef"})", R"(component "_CameraRef", field "instance": must be set)"},
        {R"({"type": "_StackAnimateHand", "fields": {"setParameter": "LoungersInHand_b"}})",
         R"(component "_StackAnimateHand", field "animatorReference": must be set)"},
        {R"({"type": "_MaxIndicator"})",
         R"(component "_MaxIndicator", field "graphic": must be set)"},
        {R"({"type": "_MoneyIndication", "fields": {"indicationObject": {"ref": "hand"}}})",
         R"(component "_MoneyIndication", field "indicationText": must be set)"},
        {R"({"type": "_TextNotification"})",
         R"(component "_TextNotification", field "notificationText": must be set)"},
        {R"({"type": "_CounterNotification", "fields": {"counterIcon": null}})",
         R"(component "_CounterNotification", field "counterIcon": must be set)"},
        {R"({"type": "_EmojiNotification"})",
         R"(component "_EmojiNotification", field "cryEmoji": must be set)"},
        {R"({"type": "NotificationArrowView", "fields": {"borderRectTransform": null}})",
         R"(component "NotificationArrowView", field "borderRectTransform": must be set)"},
        {R"({"type": "_Stack", "fields": {"pickupTime": 0.3}})",
         R"(component "_Stack", field "stackTargetTransforms": needs at least one anchor)"},
        {R"({"type": "_Stack", "fields": {"stackTargetTransforms": [{"ref": "hand"}, null]}})",
         R"(component "_Stack", field "stackTargetTransforms": anchor [1] is not set)"},
    };
    for (const auto& bad : cases) {
        // Adds the row's JSON to each failure reported in this pass of the loop.
        SCOPED_TRACE(bad.component);
        try {
            // The row is spliced in after the entity root, and the child with the id "hand" gives
            // the rows that refer to it a real target, so they fail for the reason they state and
            // not for a dangling reference.
            Load(std::string(
                     R"({"objects": [{"name": "Carrier", "components": [{"type": "GNEntity"}, )") +
                 bad.component + R"(], "children": [{"id": "hand", "name": "Hand"}]}]})");
            // Unlike FAIL, this does not return from the test, so the remaining rows still run.
            ADD_FAILURE() << "the scene loaded";
        } catch (const engine::AssetError& error) {
            // The message has to name the object too, directly in front of the component.
            const std::string expected = std::string(R"(object "Carrier", )") + bad.message;
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
        // The rows share the name Carrier, so an object left behind by one would also be found
        // after the next.
        EXPECT_EQ(runtime.graph.Find("Carrier"), nullptr) << "nothing is left half-loaded";
    }
}

// Every component type named in `node` or below it.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    // Takes a "type" string from whichever object holds it, so the set may also contain words that
    // are not component types. That does no harm, since it is only asked about names of registered
    // authorings.
    if (node.is_object()) {
        if (const auto type = node.find("type"); type != node.end() && type->is_string()) {
            types.insert(type->get<std::string>());
        }
    }
    // True for arrays and objects alike; iterating an object visits its values. Plain values end
    // the recursion.
    if (node.is_structured()) {
        for (const nlohmann::json& child : node) {
            CollectTypes(child, types);
        }
    }
}

TEST(GameAuthoringsInTheLevel, EveryAuthoringIsUsedInTheLevelOrItsTemplates) {
    // Requests the game's systems add to a visitor or a MAX badge and take off again: authored,
    // a bubble or an arrow would stay for good, so the level has none.
    const std::map<std::string, std::string> addedByTheGame = {
        {"_RequestCounterNotification", "a counter's bubble, asked for by its visitor's wish"},
        {"_RequestEmojiNotification", "a visitor's face, asked for while it cries"},
        {"_RequestTextNotification", "a visitor's line, asked for while it waits"},
        {"_ScreenNotificationArrowTarget", "the arrow to a full stack's MAX badge"},
    };
    std::set<std::string> used;
    // Templates count as well as scenes, because a component may sit on a prefab and appear in no
    // scene.
    for (const char* folder : {"scenes", "prefabs"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(BEACH_ASSETS_DIR) / folder)) {
            if (entry.path().extension() == ".json") {
                std::ifstream file(entry.path());
                // Malformed JSON makes parse throw, which fails the test instead of passing over
                // the file.
                CollectTypes(nlohmann::json::parse(file), used);
            }
        }
    }
    // A registry of its own, filled by the game's authorings alone, so engine components are not
    // required to appear in the level.
    engine::ComponentRegistry registry;
    RegisterGameAuthorings(registry);
    // Names are gathered first, so a single failure lists all of them.
    std::vector<std::string> unused;
    for (const auto& type : registry.types()) {
        if (!used.contains(type->name()) && !addedByTheGame.contains(type->name())) {
            unused.push_back(type->name());
        }
    }
    EXPECT_TRUE(unused.empty()) << "not used in the level or its templates: "
                                << nlohmann::json(unused).dump();
    // The check in the other direction keeps the exceptions current: once a listed type turns up
    // in a scene or prefab, its entry has to go, or it would hide the type becoming unused later.
    for (const auto& [name, why] : addedByTheGame) {
        EXPECT_FALSE(used.contains(name)) << name << " is used now: take it off the list";
    }
}

}  // namespace
}  // namespace Client
