/*
 * Checks how identifier values are read from the JSON of graph files, and which value types and
 * tasks the framework makes known to a runtime's graphs. Reading is tested on parsed JSON alone,
 * while registration runs in the shared graph test world.
 */
#include "Engine/Scene/FieldCodec.h"
#include "GNGraphTestWorld.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/UI/GNButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Gannet::test {
namespace {

using ::testing::HasSubstr;

struct ReadCase {
    const char* json;
    const char* id;
    const char* name;
};

// A missing name reads as empty text, while null gives the none value, with an empty id and the
// name "None". An object with an empty id is not turned into that value: its name stays empty.
TEST(GNGraphValues, ReadsAnIdentifierByIdWithItsNameOrNullAsNone) {
    const ReadCase cases[] = {
        {R"({"id": "4525641c", "name": "Levels/Level 1"})", "4525641c", "Levels/Level 1"},
        {R"({"id": "4525641c"})", "4525641c", ""},
        {R"(null)", "", "None"},
        {R"({"id": ""})", "", ""},
    };
    for (const ReadCase& c : cases) {
        const GNScene scene = ReadGNType<GNScene>(nlohmann::json::parse(c.json));
        EXPECT_EQ(scene.Id(), c.id) << c.json;
        EXPECT_EQ(scene.Name(), c.name) << c.json;
    }
    // A default-constructed json value is null, so it has to read like the parsed null above.
    EXPECT_TRUE(ReadGNType<GNScene>(nlohmann::json()).IsNone());
}

TEST(GNGraphValues, RejectsEveryOtherFormWithAClearError) {
    const char* const cases[][2] = {
        {R"("Levels/Level 1")", "expected an identifier"},
        {R"({"name": "Levels/Level 1"})", "no \"id\""},
        {R"({"id": 7})", "\"id\": expected text"},
        {R"({"id": "a", "title": "b"})", "unknown key \"title\""},
    };
    for (const auto& [json, message] : cases) {
        try {
            ReadGNType<GNButton>(nlohmann::json::parse(json));
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining forms are still tried.
            ADD_FAILURE() << json << " was read";
        } catch (const engine::FieldError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << json;
        }
    }
}

class RegisterGannetGraphTypesTest : public GNGraphTestWorld {};

TEST_F(RegisterGannetGraphTypesTest, GraphFilesNameTheIdentifierKindsAndTheFrameworksTasks) {
    Open();
    const engine::graphs::ValueTypes& values = runtime->graphs.valueTypes();
    for (const char* type : {"GNEvent", "GNScene", "GNScreen", "GNButton", "GNToggle"}) {
        EXPECT_NE(values.Find(type), nullptr) << type;
    }
    for (const char* task :
         {"LoadSceneActionTask", "UnloadSceneActionTask", "UnloadActiveSceneActionTask",
          "ReloadSceneActionTask", "LoadSceneConditionTask", "LoadedSceneConditionTask"}) {
        EXPECT_NE(runtime->graphs.tasks().Find(task), nullptr) << task;
    }
    // Open has already registered these types with this runtime, so a second call must be refused.
    EXPECT_THROW(RegisterGannetGraphTypes(runtime->graphs), std::logic_error);
}

}  // namespace
}  // namespace Gannet::test
