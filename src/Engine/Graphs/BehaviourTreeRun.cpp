/*
 * Flattens a tree description into nodes_ and ticks it from node 0, recursing through composites
 * down to the leaves. Results come back as return values, while each node's status and cursor
 * record where the next step resumes. A task's hook may stop or restart the graph in the middle of
 * a tick, so the generation read at the start of the step is passed down and compared after a task
 * runs; on a mismatch the leaf returns Idle, which the nodes above pass up unchanged.
 */
#include "Engine/Graphs/BehaviourTreeRun.h"

#include "Engine/Graphs/TaskDriver.h"

#include <fmt/format.h>

namespace engine::graphs {

using detail::TaskDriver;

BehaviourTreeRun::BehaviourTreeRun(const GraphAsset& asset, const BehaviourTreeDesc& tree,
                                   GraphOwner& owner, const ValueTypes& types,
                                   const nlohmann::json* overrides, std::string label)
    : GraphRun(asset, owner, types, overrides, std::move(label)), loop_(tree.loop) {
    Build(tree.root);
}

int BehaviourTreeRun::Build(const TreeNodeDesc& desc) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    // The node points into the description, which must therefore outlive this run.
    nodes_[index].desc = &desc;
    if (desc.kind == TreeNodeKind::Action) {
        nodes_[index].action = MakeTask<ActionTask>(desc.task);
    } else if (desc.kind == TreeNodeKind::Condition) {
        nodes_[index].condition = MakeTask<ConditionTask>(desc.task);
    }
    for (const TreeNodeDesc& child : desc.children) {
        // Build can grow nodes_ and move its elements, so the child is built first and
        // nodes_[index] is looked up again afterwards; a reference held across the call would
        // dangle.
        const int childIndex = Build(child);
        nodes_[index].children.push_back(childIndex);
    }
    return index;
}

// Cursors need no reset here: sequences, selectors and repeats zero their own when entered with a
// status other than Running.
void BehaviourTreeRun::Rewind() {
    for (Node& node : nodes_) {
        node.status = RunStatus::Idle;
    }
}

RunStatus BehaviourTreeRun::Advance() {
    const unsigned generation = generation_;
    const RunStatus status = Tick(0, generation);
    // After a stop or restart the result belongs to an abandoned pass and is dropped. A looping
    // tree hides its end the same way; its root is no longer Running, so the next tick enters it
    // afresh.
    if (generation != generation_ || status == RunStatus::Running || loop_) {
        return RunStatus::Running;
    }
    return status;
}

void BehaviourTreeRun::StopActions() {
    for (Node& node : nodes_) {
        if (node.action && node.status == RunStatus::Running) {
            TaskDriver::Interrupt(*node.action);
        }
        node.status = RunStatus::Idle;
    }
}

std::string BehaviourTreeRun::Describe() const {
    std::string text;
    for (const Node& node : nodes_) {
        if (node.action && node.status == RunStatus::Running) {
            if (!text.empty()) {
                text += "; ";
            }
            text += fmt::format("node \"{}\": {}", node.desc->path, node.action->info());
        }
    }
    return text.empty() ? "no action running" : text;
}

RunStatus BehaviourTreeRun::Tick(int index, unsigned generation) {
    Node& node = nodes_[index];
    switch (node.desc->kind) {
        case TreeNodeKind::Action:
            // A result left from an earlier pass leads to Start, so an action under a repeat
            // begins anew each time.
            node.status = node.status == RunStatus::Running ? TaskDriver::Update(*node.action)
                                                            : TaskDriver::Start(*node.action);
            return generation == generation_ ? node.status : RunStatus::Idle;
        case TreeNodeKind::Condition: {
            const bool holds = TaskDriver::Evaluate(*node.condition);
            // Checked before the status is written, so a stale result does not mark a node that
            // the stop or restart has reset.
            if (generation != generation_) {
                return RunStatus::Idle;
            }
            node.status = holds ? RunStatus::Success : RunStatus::Failure;
            return node.status;
        }
        case TreeNodeKind::Sequence:
            return TickComposite(node, RunStatus::Failure, generation);
        case TreeNodeKind::Selector:
            return TickComposite(node, RunStatus::Success, generation);
        case TreeNodeKind::Inverter: {
            node.status = RunStatus::Running;
            const RunStatus child = Tick(node.children[0], generation);
            if (child == RunStatus::Idle || child == RunStatus::Running) {
                return child;
            }
            node.status = child == RunStatus::Success ? RunStatus::Failure : RunStatus::Success;
            return node.status;
        }
        case TreeNodeKind::Repeat: {
            if (node.status != RunStatus::Running) {
                node.status = RunStatus::Running;
                node.cursor = 0;
            }
            const RunStatus child = Tick(node.children[0], generation);
            if (child == RunStatus::Idle || child == RunStatus::Running) {
                return child;
            }
            ++node.cursor;
            // With times at 3, the first two ends leave the node Running and the third takes the
            // child's result. Zero or a negative value repeats forever, and testing the sign first
            // keeps a negative from becoming a huge unsigned number.
            if (node.desc->times > 0 && node.cursor >= static_cast<std::size_t>(node.desc->times)) {
                node.status = child;
            }
            // Otherwise the child's next run starts at the next step: a child that ends at once
            // must not spin the frame.
            return node.status;
        }
    }
    return RunStatus::Failure;
}

// The decisive result is the one that ends the composite early: Failure for a sequence, Success
// for a selector.
RunStatus BehaviourTreeRun::TickComposite(Node& node, RunStatus decisive, unsigned generation) {
    if (node.status != RunStatus::Running) {
        node.status = RunStatus::Running;
        node.cursor = 0;
    }
    // Children that end at once are passed within one step: a sequence of two true conditions and
    // an action starts the action in its first step with the cursor at 2. While the action runs,
    // later steps resume there without evaluating the conditions again.
    while (node.cursor < node.children.size()) {
        const RunStatus child = Tick(node.children[node.cursor], generation);
        if (child == RunStatus::Idle || child == RunStatus::Running) {
            return child;
        }
        if (child == decisive) {
            node.status = decisive;
            return decisive;
        }
        ++node.cursor;
    }
    // Reached when no child was decisive, and directly when there are no children: an empty
    // sequence succeeds and an empty selector fails.
    node.status = decisive == RunStatus::Failure ? RunStatus::Success : RunStatus::Failure;
    return node.status;
}

}  // namespace engine::graphs
