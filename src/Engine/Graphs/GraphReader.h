#pragma once
// The graph file reader's working state, shared by its three files: the document and its
// variables and tasks (GraphAssetReader.cpp), state machines (GraphReaderMachine.cpp) and
// behaviour trees (GraphReaderTree.cpp). Internal to the graph module.

#include "Engine/Graphs/GraphAsset.h"
#include "Engine/Graphs/TaskRegistry.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::graphs::detail {

/// A tree node's part of its path: its name, or else its index among its parent's children.
struct TreePathPart {
    std::string_view name;
    std::size_t index = 0;
};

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
    TaskDesc ReadTask(const json& entry, std::string_view typeKey, TaskKind kind,
                      const std::string& site, bool named);
    /// The task of a known type, with the entry's "params" (null for none).
    TaskDesc MakeTask(const TaskType& type, const json* params, std::string site);
    ParameterBinding ReadBinding(const ParameterInfo& parameter, const json& value,
                                 const std::string& site);

    // State machines.
    StateMachineDesc ReadStateMachine(const json& document);
    StateDesc ReadState(const json& entry, const std::string& site,
                        const StateMachineDesc& machine);
    TransitionDesc ReadTransition(const json& entry, const std::string& site,
                                  const StateMachineDesc& machine);

    // Behaviour trees. The node being read is the last of treePath_.
    BehaviourTreeDesc ReadTree(const json& document);
    /// The node `entry` one level below the node being read; `part` stands for it in paths
    /// unless it has a name.
    TreeNodeDesc ReadNode(const json& entry, TreePathPart part);
    TreeNodeDesc ReadNodeContent(const json& entry);
    void ReadChildren(const json& list, std::string_view key, TreeNodeDesc& node);
    /// "root/Work/0": the node being read, formatted only for messages and leaves.
    std::string TreePath() const;
    /// `node "root/Work/0"`.
    std::string NodeSite() const;
    [[noreturn]] void FailNode(std::string_view message) const;

    // Shared checks. Every failure throws AssetError "<file>: <site>: <message>".
    [[noreturn]] void Fail(std::string_view site, std::string_view message) const;
    void RequireObject(const json& value, std::string_view site) const;
    void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                   std::string_view site) const;
    /// The first key of the JSON object `object` that `allowed` lacks, or null.
    static const std::string* UnknownKey(const json& object,
                                         std::initializer_list<std::string_view> allowed);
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
    std::vector<TreePathPart> treePath_;  // root first
};

/// "a", "b" and "c" for messages.
std::string QuoteList(std::span<const std::string_view> words, std::string_view last);
/// `prefix, name` or just `name` when the prefix is empty.
std::string JoinSite(std::string_view prefix, std::string_view name);

}  // namespace engine::graphs::detail
