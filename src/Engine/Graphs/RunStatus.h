#pragma once
// The state of an action, a tree node or a whole graph.

namespace engine::graphs {

enum class RunStatus {
    Idle,     // not started, or interrupted
    Running,  // started and not ended yet
    Success,  // ended well
    Failure,  // ended badly, or failed to start
};

}  // namespace engine::graphs
