#pragma once
// The graph file reader's working state, shared by its three files: the document and its
// variables and tasks (GraphAssetReader.cpp), state machines (GraphReaderMachine.cpp) and
// behaviour trees (GraphReaderTree.cpp). Internal to the graph module.

#include "Engine/Graphs/GraphAsset.h"
#include "Engine/Graphs/TaskRegistry.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine::graphs::detail {

class GraphReader {
public:
    GraphReader(GraphAsset& asset, const ValueTypes& types, const TaskRegistry& tasks)
        : asset_(asset), types_(types), tasks_(tasks) {}

    void Read(const nlohmann::json& document);

private:
    using json = nlohmann::json;

    // Document, variables, tasks and parameters.
    void ReadVariables(const json& variables);
    /// A task entry whose type is under `typeKey`, next to its "params" and, for a tree node
    /// (`named`), its "name".
    TaskSpec ReadTask(const json& entry, std::string_view typeKey, TaskKind kind,
                      const std::string& site, bool named);
    /// The task of a known type, with the entry's "params" (null for none).
    TaskSpec MakeTask(const TaskType& type, const json* params, std::string site);
    ParameterBinding ReadBinding(const ParameterInfo& parameter, const json& value,
                                 const std::string& site);

    // State machines.
    StateMachineSpec ReadStateMachine(const json& document);
    StateSpec ReadState(const json& entry, const std::string& site,
                        const StateMachineSpec& machine);
    TransitionSpec ReadTransition(const json& entry, const std::string& site,
                                  const StateMachineSpec& machine);

    // Behaviour trees.
    BehaviourTreeSpec ReadTree(const json& document);
    TreeNodeSpec ReadNode(const json& entry, std::string path);
    void ReadChildren(const json& list, std::string_view key, TreeNodeSpec& node);

    // Shared checks. Every failure throws AssetError "<file>: <site>: <message>".
    [[noreturn]] void Fail(std::string_view site, std::string_view message) const;
    void RequireObject(const json& value, std::string_view site) const;
    void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                   std::string_view site) const;
    const json& Require(const json& object, std::string_view key, std::string_view site) const;
    const std::string& RequireString(const json& object, std::string_view key,
                                     std::string_view site) const;
    /// `value` at `key` when present (else `fallback`), which must be a boolean.
    bool OptionalBool(const json& object, std::string_view key, bool fallback,
                      std::string_view site) const;
    int FindVariable(std::string_view name) const;
    std::string ListVariables() const;

    GraphAsset& asset_;
    const ValueTypes& types_;
    const TaskRegistry& tasks_;
};

/// "a", "b" and "c" for messages.
std::string QuoteList(std::span<const std::string_view> words, std::string_view last);
/// `prefix, name` or just `name` when the prefix is empty.
std::string JoinSite(std::string_view prefix, std::string_view name);

}  // namespace engine::graphs::detail
