#pragma once
// One owner's instance of a graph asset: its blackboard, its own task instances, and where it
// is in the graph. The owner drives it: Restart on start, Step once per frame, Interrupt on stop.
// Internal to the graph module; StateMachineRun and BehaviourTreeRun are the two kinds.

#include "Engine/Graphs/Blackboard.h"
#include "Engine/Graphs/GraphAsset.h"
#include "Engine/Graphs/RunStatus.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine::graphs {

class GraphOwner;
class Task;

class GraphRun {
public:
    /// Builds the blackboard from the asset's declarations and the owner's `overrides` (a JSON
    /// object of variable values, or null). Throws AssetError naming `label` for an override of
    /// an unknown variable or with a bad value.
    GraphRun(const GraphAsset& asset, GraphOwner& owner, const ValueTypes& types,
             const nlohmann::json* overrides, std::string label);
    virtual ~GraphRun() = default;
    GraphRun(const GraphRun&) = delete;
    GraphRun& operator=(const GraphRun&) = delete;

    Blackboard& blackboard() { return blackboard_; }

    /// Back to the beginning; the next Step enters it. Nothing may be running.
    void Restart() {
        ++generation_;
        Rewind();
    }
    /// One frame of the graph: Running, or the graph's result when it ended in this step.
    RunStatus Step() {
        const RunStatus status = Advance();
        ++generation_;  // what was yielded to this step's conditions ends with it
        return status;
    }
    /// Interrupts every running action (OnStop).
    void Interrupt() {
        ++generation_;
        StopActions();
    }
    /// What runs now, with the tasks' info texts.
    virtual std::string Describe() const = 0;

protected:
    /// A task instance for `desc`, attached to the owner, its parameters bound to this run's
    /// blackboard or given their literals. T is the kind of task it describes.
    template <class T>
    std::unique_ptr<T> MakeTask(const TaskDesc& desc) {
        return std::unique_ptr<T>(static_cast<T*>(MakeAnyTask(desc).release()));
    }

    /// The kind's own work of Restart, Step and Interrupt.
    virtual void Rewind() = 0;
    virtual RunStatus Advance() = 0;
    virtual void StopActions() = 0;

    /// Counts restarts, interrupts and steps. A step reads it first and gives up as soon as it
    /// changes: a task's hook stopped or restarted the graph. A condition's yield holds only
    /// while it stays the same.
    unsigned generation_ = 0;

private:
    std::unique_ptr<Task> MakeAnyTask(const TaskDesc& desc);

    const GraphAsset& asset_;
    GraphOwner& owner_;
    Blackboard blackboard_;
};

}  // namespace engine::graphs
