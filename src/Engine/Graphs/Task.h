#pragma once
// The base of every graph task. A task instance belongs to one graph owner (its agent) and sits
// at one place of one graph asset; it is made when the owner's graph is first built and lives
// as long as the owner. Derive from ActionTask or ConditionTask, not from this class.

#include <exception>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::graphs {

class GraphOwner;
class Blackboard;
struct TaskDesc;
namespace detail {
struct TaskDriver;
}

class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// The owner component the task runs on. Throws GraphError for a task made outside a graph.
    GraphOwner& agent() const;
    /// The agent's scene object.
    GameObject& gameObject() const;
    /// The agent's variables.
    Blackboard& blackboard() const;

    /// The registered type name ("MoveTo"); empty for a task made outside a graph.
    const std::string& typeName() const;
    /// Where the task sits in its graph ("state \"Walk\", actions[0] \"MoveTo\"").
    const std::string& site() const;
    /// The display text of the task: what it does, with which parameters. Its type name unless
    /// the task says more.
    virtual std::string info() const { return typeName(); }

    /// The first-use hook has run and succeeded.
    bool initialised() const { return init_ == InitState::Ready; }

protected:
    Task() = default;

    /// Once per task instance, at its first use (the first start of an action, the first check
    /// of a condition), before any other hook. Returns an error text, empty for success. An
    /// error, or an exception, is logged with the graph and the task, and the task then fails
    /// at every use without trying again.
    virtual std::string OnInit() { return {}; }

private:
    friend class ActionTask;
    friend class ConditionTask;
    friend struct detail::TaskDriver;

    enum class InitState : unsigned char { Pending, Ready, Broken };

    // Runs OnInit on the first call; false when the task is broken.
    bool EnsureInitialised();
    // Runs `call`, logging an exception it throws against `hook`; false when it threw.
    template <class Call>
    bool Guard(std::string_view hook, Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            LogFailure(hook, error.what());
        } catch (...) {
            LogFailure(hook, "an exception of an unknown type");
        }
        return false;
    }
    void LogFailure(std::string_view hook, std::string_view message) const;

    GraphOwner* agent_ = nullptr;
    const TaskDesc* spec_ = nullptr;
    InitState init_ = InitState::Pending;
};

}  // namespace engine::graphs
