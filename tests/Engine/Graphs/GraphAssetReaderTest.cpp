// Reading graph files: one table of bad documents, each with the exact line it gives.

#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphAssetReader.h"
#include "GraphTestWorld.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace engine::graphs::test {
namespace {

// Registers just the two test tasks that the documents name, one action and one condition, so
// "Jump" stays unknown and each kind can be put where the other belongs. "Wait" is used without
// being registered here, so the registry has to bring it along.
class GraphAssetReaderTest : public testing::Test {
protected:
    GraphAssetReaderTest() {
        tasks.Register<Step>("Step");
        tasks.Register<Flag>("Flag");
    }

    // Turns a read into a string that the tests can compare. Only AssetError is caught: a document
    // that isn't valid JSON makes the parser throw its own exception, which escapes and fails the
    // test instead of passing for a reader error.
    std::string ErrorOf(const std::string& text) const {
        try {
            ReadGraphAsset(nlohmann::json::parse(text), "graphs/Bad", "Bad.json", types, tasks);
        } catch (const AssetError& error) {
            return error.what();
        }
        // Reached when the read succeeds, which lets a test assert success by comparing with this
        // text.
        return "no error";
    }

    // Must stay above the registry, which is constructed from it.
    ValueTypes types;
    TaskRegistry tasks{types};
};

// A state machine of one state "A" whose body is `state`, with `variables`.
std::string Machine(const std::string& state, const std::string& variables = "{}") {
    // The body is spliced in after the state's name and a comma, so it must be one or more
    // key-value pairs without outer braces; an empty body would leave a trailing comma and break
    // the JSON. The variables, in contrast, are a whole object.
    return R"({"kind": "stateMachine", "variables": )" + variables +
           R"(, "start": "A", "states": [{"name": "A", )" + state + "}]}";
}

// Unlike a state's body, the root is passed as a complete node object with its own braces.
std::string Tree(const std::string& root) {
    return R"({"kind": "behaviourTree", "root": )" + root + "}";
}

// A tree `depth` nodes deep: inverters down to one action.
std::string NestedTree(int depth) {
    // The action counts as the first level, so the loop starts at 1: a depth of 3 gives two
    // inverters around the action, and a depth of 1 gives the action alone.
    std::string node = R"({"action": "Step"})";
    for (int level = 1; level < depth; ++level) {
        node = R"({"inverter": )" + node + "}";
    }
    return Tree(node);
}

// Each row breaks one rule and expects the whole message, so a change of wording or of the place
// it names fails the row.
TEST_F(GraphAssetReaderTest, EachMistakeIsOneLineNamingThePlace) {
    struct Case {
        std::string document;
        std::string error;
    };
    // The expected places show how a message finds its spot. A state goes by its index until its
    // name is known to be usable, as in states[0] without a name or states[1] with a repeated one,
    // and by name after that. In a tree the path starts at "root" and adds a node's name if it has
    // one, otherwise its index among its siblings: the bad action in the named selector is
    // "root/work/0", and a repeat's only child is "root/0". A root with its own name appears under
    // that name.
    const Case cases[] = {
        {"[]", "expected an object, got an array"},
        {"{}", "missing \"kind\""},
        {R"({"kind": "tree"})",
         R"("kind": expected "stateMachine" or "behaviourTree", got "tree")"},
        {R"({"kind": "stateMachine", "start": "A", "states": [{"name": "A"}], "extra": 1})",
         R"(unknown key "extra")"},
        {R"({"kind": "stateMachine", "variables": []})",
         R"("variables": expected an object, got an array)"},
        {Machine(R"("final": true)", R"({"speed": {"type": "double"}})"),
         R"(variable "speed": unknown value type "double" (known: bool, int, float, string, vec3))"},
        {Machine(R"("final": true)", R"({"at": {"type": "vec3", "value": "up"}})"),
         R"(variable "at": "value": expected an array of 3 numbers, got a string)"},
        {R"({"kind": "stateMachine", "start": "A", "states": []})",
         R"("states": expected a non-empty array, got an empty one)"},
        {R"({"kind": "stateMachine", "start": "A", "states": [{}]})",
         R"(states[0]: missing "name")"},
        {R"({"kind": "stateMachine", "start": "A", "states": [{"name": "A"}, {"name": "A"}]})",
         R"(states[1]: state "A" is declared twice)"},
        {R"({"kind": "stateMachine", "states": [{"name": "A"}]})", R"(missing "start")"},
        {R"({"kind": "stateMachine", "start": "B", "states": [{"name": "A"}]})",
         R"("start": no state "B")"},
        {Machine(R"("transitions": [{"to": "B"}])"),
         R"(state "A", transitions[0]: "to": no state "B")"},
        {Machine(R"("transitions": [{"to": "A", "on": "done"}])"),
         R"(state "A", transitions[0]: "on": expected "finish", "success" or "failure", got "done")"},
        {Machine(R"("final": true, "transitions": [{"to": "A"}])"),
         R"(state "A": a final state has no transitions)"},
        {Machine(R"("actions": [{"task": "Jump"}])"),
         R"(state "A", actions[0]: unknown task type "Jump")"},
        {Machine(R"("actions": [{"task": "Flag"}])"),
         R"(state "A", actions[0] "Flag": a condition task where an action is expected)"},
        {Machine(R"("transitions": [{"to": "A", "conditions": [{"task": "Step"}]}])"),
         R"(state "A", transitions[0], conditions[0] "Step": an action task where a condition is expected)"},
        {Machine(R"("actions": [{"task": "Step", "params": {"speed": 2}}])"),
         R"(state "A", actions[0] "Step", parameter "speed": Step has no such parameter (it has: name, updates, succeed, initError))"},
        {Machine(R"("actions": [{"task": "Step", "params": {"updates": "two"}}])"),
         R"(state "A", actions[0] "Step", parameter "updates": expected an integer, got a string)"},
        {Machine(R"("actions": [{"task": "Step", "params": {"updates": {"var": "n"}}}])"),
         R"(state "A", actions[0] "Step", parameter "updates": no variable "n" (none declared))"},
        {Machine(R"("actions": [{"task": "Step", "params": {"updates": {"var": "go"}}}])",
                 R"({"go": {"type": "bool"}})"),
         R"(state "A", actions[0] "Step", parameter "updates": variable "go" is of type bool, the parameter takes int)"},
        {Machine(R"("actions": [{"task": "Step", "params": {"updates": {"var": 3}}}])"),
         R"(state "A", actions[0] "Step", parameter "updates": "var": expected a variable name, got a number)"},
        {R"({"kind": "behaviourTree"})", R"(missing "root")"},
        {R"({"kind": "behaviourTree", "loop": "yes", "root": {"wait": 1}})",
         R"("loop": expected a boolean, got a string)"},
        {Tree(R"({"name": "x"})"),
         R"(node "x": expected one of "sequence", "selector", "repeat", "inverter", "wait", "action" or "condition")"},
        {Tree(R"({"sequence": [], "selector": []})"),
         R"(node "root": "sequence" and "selector" in one node)"},
        {Tree(R"({"sequence": []})"),
         R"(node "root": "sequence": expected a non-empty array of nodes, got an empty one)"},
        {Tree(
             R"({"sequence": [{"action": "Step"}, {"name": "work", "selector": [{"action": "Jump"}]}]})"),
         R"(node "root/work/0", action: unknown task type "Jump")"},
        {Tree(R"({"repeat": {"action": "Step"}, "times": 0})"),
         R"(node "root": "times": expected a whole number of at least 1, got 0)"},
        {Tree(R"({"inverter": {"action": "Step"}, "times": 2})"),
         R"(node "root": unknown key "times")"},
        {Tree(R"({"wait": "long"})"), R"(node "root", "wait": expected a number, got a string)"},
        {Tree(R"({"wait": -1.5})"), R"(node "root", "wait": expected 0 or more seconds, got -1.5)"},
        {Machine(R"("actions": [{"task": "Wait", "params": {"seconds": -2}}])"),
         R"(state "A", actions[0] "Wait", parameter "seconds": expected 0 or more seconds, got -2)"},
        {Tree(R"({"condition": "Step"})"),
         R"(node "root", condition "Step": an action task where a condition is expected)"},
        {Tree(R"({"repeat": {"action": "Step", "params": {"succeed": 1}}})"),
         R"(node "root/0", action "Step", parameter "succeed": expected a boolean, got a number)"},
    };
    for (const Case& c : cases) {
        // The file name prefix is added here, which keeps it out of the rows. A failing row prints
        // its document and the loop goes on to the next.
        EXPECT_EQ(ErrorOf(c.document), "Bad.json: " + c.error) << c.document;
    }
}

TEST_F(GraphAssetReaderTest, TreeNestedTooDeepIsOneShortLine) {
    // Pins the limit from both sides: 127 inverters and an action are accepted, one more inverter
    // is refused.
    EXPECT_EQ(ErrorOf(NestedTree(128)), "no error");
    const std::string error = ErrorOf(NestedTree(129));
    // Only the start and the end of the message are matched, since the path between them is
    // shortened.
    EXPECT_THAT(error, testing::StartsWith(R"(Bad.json: node "root/0/0/0/0/0)"));
    EXPECT_THAT(error, testing::EndsWith(R"(": tree nested deeper than 128 nodes)"));
    // The full path to the 129th node would be "root" and 128 times "/0", 260 characters, so a
    // message under 200 proves that the path was cut.
    EXPECT_LT(error.size(), 200u);
}

}  // namespace
}  // namespace engine::graphs::test
