// Value types: a game type registered with its own reader, used in a graph file and a
// blackboard like the built-in ones; and the registration mistakes.

#include "Engine/Graphs/GraphError.h"
#include "GraphTestWorld.h"

#include <nlohmann/json.hpp>

namespace engine::graphs::test {
namespace {

// Teaches the graph runtime an enum of the game's own and uses it end to end. A reader turns JSON
// text into the enum, a small task copies it from one parameter to another, and a behaviour tree
// owner runs that task so the result can be read back from its blackboard. The value type has to
// be registered before any task whose parameters use it. The refusals are checked as well: a
// duplicate name, a duplicate type and a parameter of an unknown type.
enum class Place { None, Bar, Beach };

// Writes "pick" to "out".
class Choose : public ActionTask {
public:
    Parameter<Place> pick;
    Parameter<Place> out;
    // Ties the parameter names to the members; registering the task fails if the type of a
    // parameter is unknown to the value types.
    static void DescribeParameters(TaskParameters<Choose>& parameters) {
        parameters.Param("pick", &Choose::pick).Param("out", &Choose::out);
    }

protected:
    // Ends in the same call that starts it, so one frame is enough for the tree to report success.
    void OnExecute() override {
        out.SetValue(pick.value());
        EndAction(true);
    }
};

Place ReadPlace(const nlohmann::json& json) {
    const std::string name = json.get<std::string>();
    if (name == "Bar") {
        return Place::Bar;
    }
    if (name == "Beach") {
        return Place::Beach;
    }
    if (name == "None") {
        return Place::None;
    }
    // Names are matched exactly, so "bar" ends up here too; dump() quotes the offending value as
    // JSON.
    throw FieldError("expected Bar, Beach or None, got " + json.dump());
}

using ValueTypesTest = GraphTestWorld;

TEST_F(ValueTypesTest, AGameTypeWorksInGraphFilesAndBlackboardsLikeABuiltInOne) {
    runtime->valueTypes().Register<Place>("Place", ReadPlace);
    runtime->tasks().Register<Choose>("Choose");
    BehaviourTreeOwner& visitor = AddOwner<BehaviourTreeOwner>("Visitor", "graphs/Choose");
    // Read before the first frame, so this is the starting value; Beach appears only once the task
    // has run.
    EXPECT_EQ(visitor.blackboard().Get<Place>("where"), Place::None);
    Frame();
    EXPECT_EQ(visitor.status(), RunStatus::Success);
    EXPECT_EQ(visitor.blackboard().Get<Place>("where"), Place::Beach);
    try {
        // Reading under another type throws rather than converting, and the message gives the
        // registered names of both types.
        visitor.blackboard().Get<int>("where");
        ADD_FAILURE() << "expected GraphError";
    } catch (const GraphError& error) {
        EXPECT_STREQ(error.what(),
                     "graph 'graphs/Choose' on 'Visitor': blackboard variable \"where\" is of "
                     "type Place, not int");
    }
}

TEST_F(ValueTypesTest, RegistrationMistakesAreRefused) {
    ValueTypes& types = runtime->valueTypes();
    // double is new here but the name "float" is in use; the next line turns it round, with a free
    // name for a type already known.
    EXPECT_THROW(types.Register<double>("float"), std::logic_error) << "a name taken";
    EXPECT_THROW(types.Register<float>("real"), std::logic_error) << "a type taken";
    EXPECT_THROW(runtime->tasks().Register<Choose>("Choose"), std::logic_error)
        << "its parameters' type is not registered";
    EXPECT_THROW(runtime->tasks().Register<Flag>("Flag2"), std::logic_error) << "a type taken";
    EXPECT_THROW(runtime->tasks().Register<Choose>("Step"), std::logic_error) << "a name taken";
    // Asking for the name of an unregistered type does not throw, and the result leaves out the
    // enclosing namespaces.
    EXPECT_EQ(types.NameOf(typeid(Place)), "Place") << "unregistered: the C++ name";
}

}  // namespace
}  // namespace engine::graphs::test
