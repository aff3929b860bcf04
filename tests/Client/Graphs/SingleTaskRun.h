#pragma once
// One graph task run on a scene object as the graph runtime runs it: in a state machine of its
// own whose state "Run" holds the task and ends in "Succeeded" or "Failed" with the task's
// result. The task's parameters may be bound to the machine's variables, which the test reads
// back from the blackboard. For the game's tasks, on the game's runtime (a test world's).

#include "Engine/App/Runtime.h"
#include "Engine/Graphs/Blackboard.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Client {

class SingleTaskRun {
public:
    /// Starts `task` (a graph file's task entry: {"task": ..., "params": {...}}) on `object`,
    /// with `variables` (a graph file's variables object); it first runs in the next frame's
    /// graph step. Throws engine::AssetError for an entry or variable the runtime refuses.
    SingleTaskRun(engine::Runtime& runtime, engine::GameObject& object, const std::string& task,
                  const std::string& variables = "{}") {
        // Each run reads its own graph; the owners built before keep theirs.
        const std::string key = "tests/SingleTask";
        runtime.graphs.assets().Add(key, nlohmann::json::parse(R"({"kind": "stateMachine",
            "variables": )" + variables + R"(, "start": "Run", "states": [
              {"name": "Run", "actions": [)" + task + R"(],
               "transitions": [{"to": "Succeeded", "on": "success"},
                               {"to": "Failed", "on": "failure"}]},
              {"name": "Succeeded", "final": true},
              {"name": "Failed", "final": true}]})"));
        // Set up before it is enabled: an owner added to a live object is enabled at once.
        const bool active = object.activeSelf();
        object.SetActive(false);
        owner_ = &object.AddComponent<engine::graphs::StateMachineOwner>();
        owner_->graphAsset = engine::AssetKey{key};
        owner_->startOnEnable = false;
        object.SetActive(active);
        owner_->StartGraph();
    }

    /// "Run" while the task runs, then "Succeeded" or "Failed".
    std::string_view state() const { return owner_->currentState(); }
    /// The machine has reached its end: the task has ended and its result been taken.
    bool ended() const {
        return !owner_->isRunning() && owner_->status() != engine::graphs::RunStatus::Idle;
    }
    engine::graphs::Blackboard& blackboard() { return owner_->blackboard(); }

private:
    engine::graphs::StateMachineOwner* owner_ = nullptr;
};

}  // namespace Client
