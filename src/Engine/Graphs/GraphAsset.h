#pragma once
// A graph asset as read from its file: the declared variables and either a state machine or a
// behaviour tree, with every task named by its registered type and every parameter bound to a
// variable or given a literal. Immutable once read; the owners that use it share it, and each
// builds its own run (blackboard and task instances) from it.

#include "Engine/Graphs/Value.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::graphs {

class TaskType;
class ValueType;
struct ParameterInfo;

struct VariableDesc {
    std::string name;
    const ValueType* type = nullptr;
    std::unique_ptr<ValueBox> initial;
};

struct ParameterBinding {
    const ParameterInfo* parameter = nullptr;
    /// Index into GraphAsset::variables, or -1 for a literal.
    int variable = -1;
    std::unique_ptr<ValueBox> literal;
};

struct TaskDesc {
    const TaskType* type = nullptr;
    /// Where the task sits, as logs and errors name it: state "Walk", actions[0] "MoveTo".
    std::string site;
    /// Only the parameters the asset sets; the others keep their class's initial values.
    std::vector<ParameterBinding> parameters;
};

/// When a transition is considered: every step, or once the state's actions have ended.
enum class TransitionTrigger { EveryStep, Finished, Succeeded, Failed };

struct TransitionDesc {
    int target = 0;  // index into StateMachineDesc::states
    TransitionTrigger trigger = TransitionTrigger::EveryStep;
    /// All must hold; none means the transition is open as soon as its trigger is.
    std::vector<TaskDesc> conditions;
};

struct StateDesc {
    std::string name;
    /// Run one after another; the list fails at the first action that fails.
    std::vector<TaskDesc> actions;
    /// Checked in order; the first open one is taken.
    std::vector<TransitionDesc> transitions;
    /// Ends the machine (with the actions' result) once its actions have ended.
    bool final = false;
};

struct StateMachineDesc {
    std::vector<StateDesc> states;
    int start = 0;
};

enum class TreeNodeKind { Sequence, Selector, Repeat, Inverter, Action, Condition };

struct TreeNodeDesc {
    TreeNodeKind kind = TreeNodeKind::Sequence;
    /// Action and condition leaves only, for messages: "root/1", "root/Work/0" (child indices,
    /// or names where the file gives them).
    std::string path;
    std::vector<TreeNodeDesc> children;
    /// Repeat only: how many runs of the child; 0 repeats forever.
    int times = 0;
    /// Action and condition leaves only.
    TaskDesc task;
};

struct BehaviourTreeDesc {
    TreeNodeDesc root;
    /// Start again when the root ends instead of ending the graph.
    bool loop = false;
};

enum class GraphKind { StateMachine, BehaviourTree };

struct GraphAsset {
    std::string key;
    /// The file it was read from, for messages.
    std::string file;
    std::vector<VariableDesc> variables;
    std::variant<StateMachineDesc, BehaviourTreeDesc> graph;

    GraphKind kind() const {
        return std::holds_alternative<StateMachineDesc>(graph) ? GraphKind::StateMachine
                                                               : GraphKind::BehaviourTree;
    }
};

/// "a state machine" or "a behaviour tree".
inline const char* DescribeKind(GraphKind kind) {
    return kind == GraphKind::StateMachine ? "a state machine" : "a behaviour tree";
}

}  // namespace engine::graphs
