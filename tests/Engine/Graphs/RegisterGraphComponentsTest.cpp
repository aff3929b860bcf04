// The owners authored in scene files: fields, variable overrides, start on enable.

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/SceneManager.h"
#include "Engine/Assets/Templates.h"
#include "GraphTestWorld.h"

#include <fstream>

namespace engine::graphs::test {
namespace {

// Loads owner components from scene data and checks what reaches the running graphs. The fixture
// stacks layers, templates and a scene manager on the object graph and catalog it inherits, and a
// test loads a scene and then looks up its root objects by name. Loading alone starts the owners
// set to start on enable, while stepping frames is what moves their graphs forward. Bad field data
// has to surface as an AssetError that names the file, object, component and field.
class RegisterGraphComponentsTest : public GraphTestWorld {
protected:
    // Throws instead of returning null, so a missing object fails the test with its name before a
    // component is looked up on it.
    GameObject& Root(std::string_view name) {
        GameObject* object = graph.Find(name);
        if (!object) {
            throw std::runtime_error("no object " + std::string(name));
        }
        return *object;
    }

    // Members are built in declaration order: templates takes layers, and scenes takes both, so
    // the order has to stay.
    Layers layers{catalog};
    Templates templates{graph, catalog, layers};
    SceneManager scenes{graph, catalog, layers, templates};
};

TEST_F(RegisterGraphComponentsTest, OwnersAreAuthoredWithTheirGraphAndVariables) {
    scenes.LoadScene("scenes/Guards");
    auto& guard = *Root("Guard").GetComponent<StateMachineOwner>();
    auto& bot = *Root("Bot").GetComponent<BehaviourTreeOwner>();
    EXPECT_EQ(guard.graphAsset.key, "graphs/Machine");
    EXPECT_TRUE(guard.isRunning());
    EXPECT_FALSE(bot.isRunning()) << "startOnEnable is off";
    // With "go" true, the first frame enters the start state, the second moves on to the work
    // state and the third ends it.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(guard.status(), RunStatus::Success) << "\"go\" was true from the start";
    EXPECT_EQ(guard.blackboard().Get<int>("count"), 7);

    // The copy is made after the original finished with count at 7, yet it reads 5: it starts from
    // the authored value, not from the result of the finished run.
    GameObject& copy = graph.Instantiate(Root("Guard"));
    auto& copied = *copy.GetComponent<StateMachineOwner>();
    EXPECT_TRUE(copied.isRunning()) << "a clone gets its own run";
    EXPECT_EQ(copied.blackboard().Get<int>("count"), 5);
}

TEST_F(RegisterGraphComponentsTest, AVariablesFieldMustBeAnObject) {
    const auto file = std::filesystem::temp_directory_path() / "beach-graphs-BadOwner.json";
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the scene is loaded.
    std::ofstream(file) << R"({"objects": [{"name": "Guard", "components": [
        {"type": "StateMachineOwner", "fields": {"graph": "graphs/Machine", "variables": 3}}]}]})";
    try {
        scenes.LoadScene(file.generic_string());
        ADD_FAILURE() << "expected AssetError";
    } catch (const AssetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  file.generic_string() +
                      ": object \"Guard\", component \"StateMachineOwner\", "
                      "field \"variables\": expected an object of variable "
                      "values, got a number");
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::graphs::test
