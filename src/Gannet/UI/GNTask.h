#pragma once
// A started operation's completion, to wait for in a routine:
//     while (!task.IsCompleted()) co_await engine::NextFrame{};
// The operation holds the GNTaskCompletionSource and calls SetResult once it is over; a
// default task is complete from the start.

#include <memory>
#include <vector>

namespace Gannet {

class GNTask {
public:
    GNTask() = default;

    /// Completes when every one of `tasks` has.
    static GNTask WhenAll(std::vector<GNTask> tasks);

    bool IsCompleted() const;

private:
    friend class GNTaskCompletionSource;
    explicit GNTask(std::shared_ptr<const bool> done) : _done(std::move(done)) {}

    std::shared_ptr<const bool> _done;
    std::shared_ptr<const std::vector<GNTask>> _all;
};

class GNTaskCompletionSource {
public:
    GNTaskCompletionSource() : _done(std::make_shared<bool>(false)) {}

    GNTask Task() const { return GNTask(_done); }
    /// Completes the task; later calls do nothing.
    void SetResult() const { *_done = true; }

private:
    std::shared_ptr<bool> _done;
};

}  // namespace Gannet
