/*
 * Creates a StateMachineRun for the owner and reads the state name back from it, so the machine's
 * position lives in the run alone.
 */
#include "Engine/Graphs/StateMachineOwner.h"

#include "Engine/Graphs/StateMachineRun.h"

namespace engine::graphs {

std::string_view StateMachineOwner::currentState() const {
    // The unchecked cast is valid because CreateRun makes no other kind of run.
    const auto* machine = static_cast<const StateMachineRun*>(run());
    return machine ? machine->currentState() : std::string_view();
}

std::unique_ptr<GraphRun> StateMachineOwner::CreateRun(const GraphAsset& asset,
                                                       const ValueTypes& types,
                                                       const nlohmann::json* overrides) {
    return MakeRun<StateMachineRun, StateMachineDesc>(asset, types, overrides, "StateMachineOwner");
}

}  // namespace engine::graphs
