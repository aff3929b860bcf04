// Every kind of bad scene file gives one exact message and leaves nothing behind. Each case is a
// small change to one valid scene (a JSON patch), so the error sits among objects already built.

#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/SceneFileReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>

namespace engine::test {
namespace {

// The patches below address this scene by position, so reordering it redirects them. /objects/0 is
// Root, /objects/0/children/0 is Arm, one more /children/0 is Hand, and /objects/1 is the template
// instance Box 1. On Arm, components/0 is the Probe and components/1 is the Mover, the only
// component here with authored fields.
constexpr const char* kValidScene = R"({
    "name": "Bad",
    "objects": [
        { "id": "root", "name": "Root",
          "components": [ { "type": "Probe", "id": "probe" } ],
          "children": [
              { "id": "arm", "name": "Arm",
                "components": [ { "type": "Probe" },
                                { "type": "Mover", "fields": { "speed": 1, "target": { "ref": "root" } } } ],
                "children": [ { "name": "Hand", "components": [ { "type": "Probe" } ] } ] }
          ] },
        { "template": "prefabs/Box", "name": "Box 1" }
    ] })";

// One of `patch` and `text` is set and the other is null. When `text` is set it is used as it
// stands and `patch` is not looked at.
struct BadFile {
    const char* what;
    const char* patch;    // a JSON patch applied to the valid scene, or
    const char* text;     // the whole file, for text that is no JSON
    const char* file;     // the file the message names, relative to the asset folder
    const char* message;  // the message after "<file>: "
};

// Messages narrow down from the file to the object's path of names, then the component type, then
// the field. A component without a type cannot be named that way, so its index stands in:
// "components[0]". A patch path ending in "/-" appends, so the number 3 added to the two entries
// of `objects` is reported as "objects[2]". In the malformed text the second comma is the 33rd
// character, hence column 33.
const BadFile kBadFiles[] = {
    {"malformed JSON", nullptr, "{ \"objects\": [ { \"name\": \"Root\",, } ] }", "scenes/Bad.json",
     "malformed JSON: syntax error while parsing object key - unexpected ','; expected string "
     "literal at line 1, column 33"},
    {"top level not an object", nullptr, "[]", "scenes/Bad.json",
     "expected an object at the top level, got an array"},
    {"unknown key at the top level", R"([{"op": "add", "path": "/objets", "value": []}])", nullptr,
     "scenes/Bad.json", "unknown key \"objets\""},
    {"objects not an array", R"([{"op": "replace", "path": "/objects", "value": {}}])", nullptr,
     "scenes/Bad.json", "field \"objects\": expected an array, got an object"},
    {"object entry not an object", R"([{"op": "add", "path": "/objects/-", "value": 3}])", nullptr,
     "scenes/Bad.json", "field \"objects[2]\": expected an object, got a number"},
    {"unknown key on an object",
     R"([{"op": "add", "path": "/objects/0/children/0/postion", "value": [1, 2, 3]}])", nullptr,
     "scenes/Bad.json", "object \"Root/Arm\": unknown key \"postion\""},
    {"unknown key on a component",
     R"([{"op": "add", "path": "/objects/0/components/0/feilds", "value": {}}])", nullptr,
     "scenes/Bad.json", "object \"Root\", component \"Probe\": unknown key \"feilds\""},
    {"component without a type",
     R"([{"op": "remove", "path": "/objects/0/children/0/components/0/type"}])", nullptr,
     "scenes/Bad.json", "object \"Root/Arm\", field \"components[0]\": missing \"type\""},
    {"unknown component type",
     R"([{"op": "replace", "path": "/objects/0/children/0/components/1/type", "value": "Mvoer"}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm\", component \"Mvoer\": unknown component type"},
    {"unknown field",
     R"([{"op": "add", "path": "/objects/0/children/0/components/1/fields/sped", "value": 2}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm\", component \"Mover\", field \"sped\": unknown field"},
    {"wrong value kind",
     R"([{"op": "replace", "path": "/objects/0/children/0/components/1/fields/speed", "value": "fast"}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm\", component \"Mover\", field \"speed\": expected a number, got a string"},
    {"wrong kind on an object key",
     R"([{"op": "add", "path": "/objects/0/active", "value": "yes"}])", nullptr, "scenes/Bad.json",
     "object \"Root\", field \"active\": expected a boolean, got a string"},
    {"dangling reference",
     R"([{"op": "replace", "path": "/objects/0/children/0/components/1/fields/target", "value": {"ref": "nope"}}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm\", component \"Mover\", field \"target\": unknown id \"nope\""},
    {"unknown asset key",
     R"([{"op": "add", "path": "/objects/0/components/-", "value": {"type": "Follower", "fields": {"prefab": "prefabs/Nope"}}}])",
     nullptr, "scenes/Bad.json",
     "object \"Root\", component \"Follower\", field \"prefab\": unknown asset \"prefabs/Nope\""},
    {"duplicate object id",
     R"([{"op": "add", "path": "/objects/0/children/0/children/0/id", "value": "root"}])", nullptr,
     "scenes/Bad.json", "object \"Root/Arm/Hand\", field \"id\": duplicate id \"root\""},
    {"duplicate component id",
     R"([{"op": "add", "path": "/objects/0/children/0/components/0/id", "value": "arm"}])", nullptr,
     "scenes/Bad.json",
     "object \"Root/Arm\", component \"Probe\", field \"id\": duplicate id \"arm\""},
    {"unknown layer name",
     R"([{"op": "add", "path": "/objects/0/children/0/layer", "value": "Wter"}])", nullptr,
     "scenes/Bad.json", "object \"Root/Arm\", field \"layer\": unknown layer \"Wter\""},
    {"layer out of range", R"([{"op": "add", "path": "/objects/0/layer", "value": 32}])", nullptr,
     "scenes/Bad.json",
     "object \"Root\", field \"layer\": expected a layer 0..31 or a layer name, got 32"},
    {"layer of the wrong kind", R"([{"op": "add", "path": "/objects/0/layer", "value": true}])",
     nullptr, "scenes/Bad.json",
     "object \"Root\", field \"layer\": expected a layer 0..31 or a layer name, got a boolean"},
    {"transform vector too short",
     R"([{"op": "add", "path": "/objects/0/transform", "value": {"position": [1, 2]}}])", nullptr,
     "scenes/Bad.json",
     "object \"Root\", field \"transform.position\": expected an array of 3 numbers, got an array "
     "of 2"},
    {"unknown key in a transform",
     R"([{"op": "add", "path": "/objects/0/transform", "value": {"rotaton": [0, 0, 0]}}])", nullptr,
     "scenes/Bad.json", "object \"Root\", field \"transform\": unknown key \"rotaton\""},
    {"children not an array",
     R"([{"op": "add", "path": "/objects/0/children/0/children/0/children", "value": {}}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm/Hand\", field \"children\": expected an array, got an object"},
    {"unknown template key",
     R"([{"op": "replace", "path": "/objects/1/template", "value": "prefabs/Nope"}])", nullptr,
     "scenes/Bad.json", "object \"Box 1\": unknown template \"prefabs/Nope\""},
    {"override of the wrong kind in an instance",
     R"([{"op": "add", "path": "/objects/1/components", "value": [{"type": "Mover", "fields": {"speed": true}}]}])",
     nullptr, "scenes/Bad.json",
     "object \"Box 1\", component \"Mover\", field \"speed\": expected a number, got a boolean"},
    {"template cycle",
     R"([{"op": "replace", "path": "/objects/1/template", "value": "prefabs/LoopA"}])", nullptr,
     "prefabs/LoopB.json",
     "object \"LoopB/LoopA\": template cycle prefabs/LoopA -> prefabs/LoopB -> prefabs/LoopA"},
    {"authored value its type refuses",
     R"([{"op": "replace", "path": "/objects/0/children/0/components/1/fields/speed", "value": -1}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm\", component \"Mover\", field \"speed\": must be above 0, got -1"},
    {"component without fields whose default its type refuses",
     R"([{"op": "add", "path": "/objects/0/children/0/children/0/components/-", "value": {"type": "Tether"}}])",
     nullptr, "scenes/Bad.json",
     "object \"Root/Arm/Hand\", component \"Tether\", field \"anchor\": must be set"},
    {"instance override its type refuses",
     R"([{"op": "add", "path": "/objects/1/components", "value": [{"type": "Mover", "fields": {"speed": 0}}]}])",
     nullptr, "scenes/Bad.json",
     "object \"Box 1\", component \"Mover\", field \"speed\": must be above 0, got 0"},
    {"template whose component its type refuses",
     R"([{"op": "replace", "path": "/objects/1/template", "value": "prefabs/Slack"}])", nullptr,
     "prefabs/Slack.json", "object \"Slack\", component \"Tether\", field \"anchor\": must be set"},
    {"template with two roots",
     R"([{"op": "replace", "path": "/objects/1/template", "value": "prefabs/Twins"}])", nullptr,
     "prefabs/Twins.json", "a template holds exactly one root object, found 2"},
};

// Supplies the asset folder with the templates that the valid scene and the patches refer to. A
// test adds its scene file and then calls Open.
class SceneFileReaderErrorsTest : public AssetTestWorld {
protected:
    // Box is the template the valid scene uses. The others are reached only through a patch: LoopA
    // and LoopB contain each other, Slack has a Tether whose anchor is left unset, and Twins has
    // two roots. An error inside one of these is reported against the template's own file, not the
    // scene that asked for it.
    SceneFileReaderErrorsTest() {
        folder.Write(
            "prefabs/Box.json",
            R"({ "objects": [ { "name": "Box", "components": [ { "type": "Mover" } ] } ] })");
        // Entering at LoopA leads to LoopB, whose child asks for LoopA again. The cycle is
        // therefore found while LoopB.json is being read, and that is the file the case expects.
        folder.Write("prefabs/LoopA.json", R"({ "objects": [ { "name": "LoopA", "children": [
                                                  { "template": "prefabs/LoopB" } ] } ] })");
        folder.Write("prefabs/LoopB.json", R"({ "objects": [ { "name": "LoopB", "children": [
                                                  { "template": "prefabs/LoopA" } ] } ] })");
        folder.Write(
            "prefabs/Slack.json",
            R"({ "objects": [ { "name": "Slack", "components": [ { "type": "Tether" } ] } ] })");
        folder.Write("prefabs/Twins.json",
                     R"({ "objects": [ { "name": "One" }, { "name": "Two" } ] })");
    }

    // Constructed before the constructor body runs, which is what lets that body write into it.
    TempFolder folder;
};

// The cases below only mean something if the unchanged scene loads.
TEST_F(SceneFileReaderErrorsTest, ValidSceneLoads) {
    // Uses the same path as the bad cases, so the two kinds of test differ only in the text of the
    // scene.
    const auto file = folder.Write("scenes/Bad.json", kValidScene);
    Open(folder.path());
    SceneFileReader reader({graph, *catalog, *layers, *templates}, file,
                           SceneFileReader::Kind::Scene);
    reader.BuildAll();
    // TakeRoots hands the detached trees to the caller. They belong to no scene, so the test has
    // to destroy them itself.
    for (GameObject* root : reader.TakeRoots()) {
        graph.DestroyDetached(*root);
    }
}

// Combines the fixture with one BadFile per test. WithParamInterface is used because the fixture
// already brings in the test base class, which TestWithParam would add a second time.
class BadSceneFile : public SceneFileReaderErrorsTest,
                     public testing::WithParamInterface<BadFile> {};

// Makes the bad text, reads it in two stages, compares the whole message and then counts what is
// left. The counts are taken after the reader is gone, so they show whether its cleanup covers
// objects that were already built when the error came.
TEST_P(BadSceneFile, NamesThePlaceAndLeavesNothingBehind) {
    const BadFile& bad = GetParam();
    // parse() builds a fresh document for each case and patch() returns a changed copy, so no case
    // affects another. A patch that replaces or removes a path the scene does not have throws
    // here, outside the try block, and fails the test instead of quietly testing an unchanged
    // scene.
    const std::string text =
        bad.text
            ? std::string(bad.text)
            : nlohmann::json::parse(kValidScene).patch(nlohmann::json::parse(bad.patch)).dump();
    const auto file = folder.Write("scenes/Bad.json", text);
    Open(folder.path());

    // The folder differs from run to run, so the full path is put together here. bad.file is
    // joined on, and not the path of the scene, because some errors are located in a template
    // file.
    const std::string expected = (folder.path() / bad.file).generic_string() + ": " + bad.message;
    try {
        // Construction is inside the try block too. An AssetError from the constructor, from
        // Advance or from BuildAll ends in the same handler, so the cases do not pin down which of
        // the three finds the fault.
        SceneFileReader reader({graph, *catalog, *layers, *templates}, file,
                               SceneFileReader::Kind::Scene);
        reader.Advance(3);  // some objects are built before the error is met
        reader.BuildAll();
        ADD_FAILURE() << "no error for: " << bad.what;
    } catch (const AssetError& e) {
        // The reader has already been destroyed when this runs: leaving the try block by an
        // exception unwinds its locals first. The whole text is compared, so a reworded message
        // needs its table entry changed as well.
        EXPECT_EQ(e.what(), expected);
    }
    // Cached templates outlive the reader that asked for them. They are dropped first so that
    // nothing they hold can count as left over. The templates written above have no Probe, so a
    // Probe still alive would have come from the scene itself.
    templates->Clear();
    EXPECT_EQ(Probe::alive, 0);
    // No Probe may have woken either, since callbacks wait until a tree is attached and a failed
    // scene never gets that far.
    EXPECT_EQ(Probe::awoken, 0);
    EXPECT_EQ(graph.objectCount(), 0);
}

// The function turns `what` into the test's name, which may hold only letters, digits and
// underscores and must be unique in the suite. "top level not an object" becomes
// top_level_not_an_object, so two descriptions that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(SceneFileReaderErrors, BadSceneFile, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace engine::test
