// Controller files: what a good file reads into, and the one-line message of each mistake.

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Animation/AnimatorHash.h"
#include "Engine/Assets/AssetError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Reads a controller from text, parsing the JSON first, so a syntax error would surface as the
// parser's own exception and not as an AssetError. "Test.json" is the name that opens each
// expected message.
std::shared_ptr<const AnimatorController> Read(const std::string& text) {
    return ReadAnimatorController(nlohmann::json::parse(text), "animators/Test", "Test.json");
}

// One document covers each parameter type and each kind of condition used here, with names in the
// file turned into positions in the controller's lists.
TEST(AnimatorControllerReaderTest, ReadsParametersStatesAndTransitionsByIndex) {
    const auto controller = Read(R"({
      "parameters": [ { "name": "Speed", "type": "float", "default": 0.25 },
                      { "name": "Type", "type": "int", "default": -2 },
                      { "name": "On", "type": "bool", "default": true },
                      { "name": "Go", "type": "trigger" } ],
      "defaultState": "Walk",
      "states": [ { "name": "Idle", "length": 2 },
                  { "name": "Walk", "motion": "locomotion", "length": 0.5, "loop": false,
                    "speed": 2, "speedParameter": "Speed", "blendParameter": "Speed" } ],
      "transitions": [ { "from": "any", "to": "Idle", "exitTime": 0.75,
                         "conditions": [ { "parameter": "Type", "greater": 3 },
                                         { "parameter": "Speed", "less": 0.5 },
                                         { "parameter": "On", "is": false },
                                         { "parameter": "Go" } ] } ]
    })");
    // The size is asserted fatally because the lines below index into the list.
    ASSERT_EQ(controller->parameters.size(), 4u);
    // A parameter is known by the hash of its name, not by the text itself.
    EXPECT_EQ(controller->parameters[0].id, AnimatorNameHash("Speed"));
    EXPECT_FLOAT_EQ(controller->parameters[0].defaultValue.floatValue, 0.25f);
    EXPECT_EQ(controller->parameters[1].defaultValue.intValue, -2);
    EXPECT_TRUE(controller->parameters[2].defaultValue.boolValue);
    EXPECT_EQ(controller->parameters[3].type, AnimatorParameterType::Trigger);
    // The lookup takes a hash and gives the position in file order: "On" is the third parameter,
    // so 2. A name that is absent gives -1.
    EXPECT_EQ(controller->FindParameter(AnimatorNameHash("On")), 2);
    EXPECT_EQ(controller->FindParameter(AnimatorNameHash("Off")), -1);

    // "Walk" is named as the default although it is second in the list, so its index is 1 and not
    // the first state's 0.
    EXPECT_EQ(controller->defaultState, 1);
    const AnimatorState& idle = controller->states[0];
    // "Idle" gives only a name and a length, so the checks on it show the defaults: the rest
    // motion, looping, and -1 for no speed parameter.
    EXPECT_EQ(idle.motion, PoseMotion::Rest);
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(idle.speedParameter, -1);
    const AnimatorState& walk = controller->states[1];
    EXPECT_EQ(walk.nameHash, AnimatorNameHash("Walk"));
    EXPECT_EQ(walk.motion, PoseMotion::Locomotion);
    EXPECT_FALSE(walk.loop);
    EXPECT_FLOAT_EQ(walk.speed, 2.0f);
    // 0 is a real index, that of "Speed", which is why a missing parameter has to be -1. One
    // parameter may drive both the speed and the blend.
    EXPECT_EQ(walk.speedParameter, 0);
    EXPECT_EQ(walk.blendParameter, 0);

    ASSERT_EQ(controller->transitions.size(), 1u);
    const AnimatorTransition& transition = controller->transitions[0];
    // "any" is not looked up among the states but becomes a reserved value, so the transition can
    // start from each of them.
    EXPECT_EQ(transition.from, AnimatorController::kAnyState);
    EXPECT_EQ(transition.to, 0);
    // The exit time is optional. Valid ones are 0 or more, so falling back to -1 makes a missing
    // one fail the comparison instead of throwing.
    EXPECT_FLOAT_EQ(transition.exitTime.value_or(-1.0f), 0.75f);
    ASSERT_EQ(transition.conditions.size(), 4u);
    EXPECT_EQ(transition.conditions[0].mode, AnimatorConditionMode::Greater);
    // The threshold is kept in the type of its parameter: 3 as an integer for "Type", 0.5 as a
    // float for "Speed" below.
    EXPECT_EQ(transition.conditions[0].threshold.intValue, 3);
    EXPECT_EQ(transition.conditions[1].mode, AnimatorConditionMode::Less);
    EXPECT_FLOAT_EQ(transition.conditions[1].threshold.floatValue, 0.5f);
    // A bool condition stores its expected value in the mode, so "is": false becomes IsFalse and
    // needs no threshold.
    EXPECT_EQ(transition.conditions[2].mode, AnimatorConditionMode::IsFalse);
    // A trigger condition names only its parameter, and that alone means the trigger must be set.
    EXPECT_EQ(transition.conditions[3].mode, AnimatorConditionMode::TriggerSet);
}

// Each document is wrong in a way that yields one message, compared in full, so a change of
// wording in the reader must be made here too.
TEST(AnimatorControllerReaderTest, EachMistakeIsOneLineNamingTheFileTheEntryAndTheField) {
    // Two states and a parameter of each type, for the transitions to name.
    const std::string base = R"(
      "parameters": [ { "name": "F", "type": "float" }, { "name": "I", "type": "int" },
                      { "name": "B", "type": "bool" }, { "name": "T", "type": "trigger" } ],
      "states": [ { "name": "A", "length": 1 }, { "name": "Z", "length": 1 } ])";
    // Wraps one transition in a document that is otherwise valid, so the error can only come from
    // that transition, always at transitions[0].
    const auto withTransition = [&](const std::string& transition) {
        return "{" + base + R"(, "transitions": [ )" + transition + " ] }";
    };
    // Where a document has two faults, the expected message fixes the order of checks: the unknown
    // type "double" is reported before the empty list of states. "plumless" and "buckeroo" are
    // different names with the same hash, which lookup by identifier could not tell apart. 1e60 is
    // valid JSON but beyond a float, whose largest value is about 3.4e38. A transition's message
    // gains its "A" -> "Z" part only once both ends are resolved, so an unknown or missing end is
    // reported by index alone.
    const struct {
        std::string document;
        std::string message;
    } cases[] = {
        {"[]", "Test.json: expected an object, got an array"},
        {R"({ "states": [] })",
         R"(Test.json: field "states": a controller needs at least one state)"},
        {R"({ "states": [ { "name": "A", "length": 1 } ], "layers": [] })",
         R"(Test.json: field "layers": unknown field)"},
        {R"({ "parameters": [ { "name": "P", "type": "double" } ], "states": [] })",
         R"(Test.json: parameters[0] "P", field "type": expected "float", "int", "bool" or "trigger", got "double")"},
        {R"({ "parameters": [ { "name": "P", "type": "bool" }, { "name": "P", "type": "int" } ] })",
         R"(Test.json: parameters[1] "P": a second parameter of this name)"},
        {R"({ "parameters": [ { "name": "plumless", "type": "bool" }, { "name": "buckeroo", "type": "bool" } ] })",
         R"(Test.json: parameters[1] "buckeroo": its identifier is that of parameter "plumless")"},
        {R"({ "parameters": [ { "name": "P", "type": "int", "default": 1.5 } ] })",
         R"(Test.json: parameters[0] "P", field "default": expected a whole number, got 1.5)"},
        {R"({ "parameters": [ { "name": "P", "type": "float", "default": "fast" } ] })",
         R"(Test.json: parameters[0] "P", field "default": expected a number, got a string)"},
        {R"({ "parameters": [ { "name": "P", "type": "trigger", "default": true } ] })",
         R"(Test.json: parameters[0] "P", field "default": a trigger starts reset and has no default)"},
        {R"({ "parameters": [ { "type": "bool" } ] })",
         R"(Test.json: parameters[0], field "name": missing)"},
        {R"({ "states": [ { "name": "A", "length": -1 } ] })",
         R"(Test.json: states[0] "A", field "length": expected a positive number of seconds, got -1)"},
        {R"({ "states": [ { "name": "A" } ] })",
         R"(Test.json: states[0] "A", field "length": missing)"},
        {R"({ "states": [ { "name": "A", "length": 1, "loop": 1 } ] })",
         R"(Test.json: states[0] "A", field "loop": expected a boolean, got a number)"},
        {R"({ "states": [ { "name": "A", "length": 1e60 } ] })",
         R"(Test.json: states[0] "A", field "length": 1e+60 is out of range)"},
        {R"({ "states": [ { "name": "A", "length": 1 }, { "name": "A", "length": 2 } ] })",
         R"(Test.json: states[1] "A": a second state of this name)"},
        {R"({ "states": [ { "name": "any", "length": 1 } ] })",
         R"(Test.json: states[0] "any", field "name": "any" stands for every state in transitions)"},
        {R"({ "states": [ { "name": "A", "length": 1, "motion": "dance" } ] })",
         R"(Test.json: states[0] "A", field "motion": unknown motion "dance" (known: "rest", "locomotion", "sit", "lie", "cry", "wail", "level", "carry", "work", "grow", "sink", "pulse", "fold"))"},
        {"{" + base + R"(, "defaultState": "Q" })",
         R"(Test.json: field "defaultState": no state "Q")"},
        {R"({ "parameters": [ { "name": "On", "type": "bool" } ],
              "states": [ { "name": "A", "length": 1, "speedParameter": "On" } ] })",
         R"(Test.json: states[0] "A", field "speedParameter": parameter "On" is not a float)"},
        {R"({ "states": [ { "name": "A", "length": 1, "blendParameter": "Speed" } ] })",
         R"(Test.json: states[0] "A", field "blendParameter": no parameter "Speed")"},
        {withTransition(R"({ "from": "A", "to": "Q", "exitTime": 1 })"),
         R"(Test.json: transitions[0], field "to": no state "Q")"},
        {withTransition(R"({ "to": "Z", "exitTime": 1 })"),
         R"(Test.json: transitions[0], field "from": missing)"},
        {withTransition(R"({ "from": "A", "to": "A", "exitTime": 1 })"),
         R"(Test.json: transitions[0] ("A" -> "A"): a transition from a state to itself)"},
        {withTransition(R"({ "from": "any", "to": "Z" })"),
         R"(Test.json: transitions[0] ("any" -> "Z"): a transition needs conditions or an exit time)"},
        {withTransition(R"({ "from": "A", "to": "Z", "exitTime": -0.5 })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), field "exitTime": expected a normalised time of 0 or more, got -0.5)"},
        {withTransition(R"({ "from": "A", "to": "Z", "duration": 0.2, "exitTime": 1 })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), field "duration": unknown field)"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "Q", "is": true } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "parameter": no parameter "Q")"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "F", "equals": 1 } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "equals": unknown field)"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "F", "greater": 0, "less": 1 } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0]: a condition on float parameter "F" needs one test: "greater" or "less")"},
        {withTransition(R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "I" } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0]: a condition on int parameter "I" needs one test: "equals", "greater" or "less")"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "I", "equals": 0.5 } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "equals": expected a whole number, got 0.5)"},
        {withTransition(R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "B" } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "is": missing)"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "B", "is": "yes" } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "is": expected a boolean, got a string)"},
        {withTransition(
             R"({ "from": "A", "to": "Z", "conditions": [ { "parameter": "T", "is": true } ] })"),
         R"(Test.json: transitions[0] ("A" -> "Z"), conditions[0], field "is": unknown field)"},
    };
    for (const auto& c : cases) {
        // The try block sits inside the loop and both checks are non-fatal, so one bad case does
        // not hide the results of the others.
        try {
            Read(c.document);
            ADD_FAILURE() << "no error for " << c.document;
        } catch (const AssetError& error) {
            // The document is added to the output because many cases share a similar message and
            // the table has no names.
            EXPECT_EQ(error.what(), c.message) << c.document;
        }
    }
}

// This goes through the reader that opens the file itself, where a syntax error is turned into an
// AssetError carrying the path.
TEST(AnimatorControllerReaderTest, AFileThatCannotBeReadIsNamed) {
    const auto file = std::filesystem::temp_directory_path() / "beach-animation-Broken.json";
    // The list and the outer object are left unclosed, which makes the text malformed. The
    // temporary stream closes with the statement, so the file is complete on disk before it is
    // read.
    std::ofstream(file) << R"({ "states": [ { "name": "A", "length": 1 } )";
    try {
        ReadAnimatorControllerFile(file, "animators/Broken");
        ADD_FAILURE() << "no error for a malformed file";
    } catch (const AssetError& error) {
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with this text. The remainder is the parser's own detail and is left
        // unchecked. The path is compared with forward slashes on every platform.
        EXPECT_EQ(std::string(error.what()).rfind(file.generic_string() + ": malformed JSON", 0),
                  0u)
            << error.what();
    }
    // The failures above are non-fatal, so the temporary file is removed even when one of them is
    // recorded.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
