#pragma once
// Reading graph files. The format (docs/Graphs.md) in short:
//
//     { "kind": "stateMachine", "variables": { "speed": { "type": "float", "value": 2 } },
//       "start": "Idle",
//       "states": [ { "name": "Idle", "actions": [ { "task": "Wait", "params": { "seconds": 1 } }
//       ],
//                     "transitions": [ { "to": "Walk", "on": "finish" } ] }, ... ] }
//
//     { "kind": "behaviourTree", "loop": true,
//       "root": { "sequence": [ { "condition": "HasWork" }, { "wait": { "var": "pause" } } ] } }
//
// Every mistake is one AssetError line naming the file and the place: the variable, the state
// or node, the task and the parameter.

#include "Engine/Graphs/GraphAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::graphs {

class ValueTypes;
class TaskRegistry;

/// How many nodes deep a behaviour tree may nest, its root included: far beyond any authored
/// tree, and shallow enough for the reader and the run to walk it by recursion.
inline constexpr std::size_t kMaxTreeDepth = 128;

/// Reads the graph file at `path` as the asset `key`.
std::shared_ptr<const GraphAsset> ReadGraphFile(const std::filesystem::path& path, std::string key,
                                                const ValueTypes& types, const TaskRegistry& tasks);

/// Reads a parsed graph document; `file` names it in messages.
std::shared_ptr<const GraphAsset> ReadGraphAsset(const nlohmann::json& document, std::string key,
                                                 std::string file, const ValueTypes& types,
                                                 const TaskRegistry& tasks);

}  // namespace engine::graphs
