#pragma once
// One owner's run of a behaviour tree, ticked from the root once per step. Composites remember
// their running child and resume it at the next step:
//   sequence  runs its children in order; fails at the first failure, succeeds after the last;
//   selector  runs its children in order; succeeds at the first success, fails after the last;
//   repeat    runs its child again each time it ends, "times" runs (then ends with the last
//             run's result) or forever; at most one run starts per step;
//   inverter  swaps its child's success and failure;
//   leaves    an action runs until it ends; a condition succeeds when it holds.
// When the root ends the graph ends with its result, unless the tree loops: then the root
// starts again at the next step.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/ConditionTask.h"
#include "Engine/Graphs/GraphRun.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::graphs {

class BehaviourTreeRun final : public GraphRun {
public:
    BehaviourTreeRun(const GraphAsset& asset, const BehaviourTreeDesc& tree, GraphOwner& owner,
                     const ValueTypes& types, const nlohmann::json* overrides, std::string label);

    std::string Describe() const override;

private:
    void Rewind() override;
    RunStatus Advance() override;
    void StopActions() override;

    struct Node {
        const TreeNodeDesc* desc = nullptr;
        std::vector<int> children;
        RunStatus status = RunStatus::Idle;  // Running while the node is part of the current run
        std::size_t cursor = 0;              // composites: the running child; repeat: runs so far
        std::unique_ptr<ActionTask> action;
        std::unique_ptr<ConditionTask> condition;
    };

    int Build(const TreeNodeDesc& desc);
    // The node's status after this tick; Idle when a task's hook stopped or restarted the graph.
    RunStatus Tick(int index, unsigned generation);
    RunStatus TickComposite(Node& node, RunStatus decisive, unsigned generation);

    std::vector<Node> nodes_;  // depth first; the root is 0
    bool loop_;
};

}  // namespace engine::graphs
