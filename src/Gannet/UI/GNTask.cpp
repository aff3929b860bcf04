/*
 * Answers completion by polling: a combined task asks its parts again on each call, and one made
 * from an empty list is complete at once.
 */
#include "Gannet/UI/GNTask.h"

#include <algorithm>

namespace Gannet {

GNTask GNTask::WhenAll(std::vector<GNTask> tasks) {
    GNTask all;
    all._all = std::make_shared<const std::vector<GNTask>>(std::move(tasks));
    return all;
}

bool GNTask::IsCompleted() const {
    if (_done && !*_done) {
        return false;
    }
    return !_all || std::all_of(_all->begin(), _all->end(),
                                [](const GNTask& task) { return task.IsCompleted(); });
}

}  // namespace Gannet
