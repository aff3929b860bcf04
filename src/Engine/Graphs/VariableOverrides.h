#pragma once
// The values a graph owner gives some of its graph's variables in place of the asset's initial
// ones, authored in the scene file as an object of variable names and values:
//
//     "fields": { "graph": "graphs/Visitor", "variables": { "walkTime": 12 } }
//
// The names and values are checked against the asset when the owner's graph is built.

#include "Engine/Scene/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine::graphs {

struct VariableOverrides {
    /// A JSON object; null for none. Shared by clones, never changed.
    std::shared_ptr<const nlohmann::json> values;
};

}  // namespace engine::graphs

namespace engine {

template <>
struct FieldCodec<graphs::VariableOverrides> : PlainFieldCodec {
    /// An object, or null for none.
    static void Read(graphs::VariableOverrides& value, const nlohmann::json& json,
                     ReferenceResolver& refs);
};

}  // namespace engine
