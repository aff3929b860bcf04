/*
 * Supplies the graph owner with the run it executes: MakeRun is asked for a BehaviourTreeRun built
 * from a BehaviourTreeDesc, and gets the component's name as text.
 */
#include "Engine/Graphs/BehaviourTreeOwner.h"

#include "Engine/Graphs/BehaviourTreeRun.h"

namespace engine::graphs {

std::unique_ptr<GraphRun> BehaviourTreeOwner::CreateRun(const GraphAsset& asset,
                                                        const ValueTypes& types,
                                                        const nlohmann::json* overrides) {
    return MakeRun<BehaviourTreeRun, BehaviourTreeDesc>(asset, types, overrides,
                                                        "BehaviourTreeOwner");
}

}  // namespace engine::graphs
