#include "Engine/Graphs/WaitAction.h"

#include <fmt/format.h>

namespace engine::graphs {

std::string WaitAction::info() const {
    return fmt::format("Wait {} s", seconds.ToString());
}

void WaitAction::OnUpdate() {
    // Written so that NaN ends the wait instead of holding it forever.
    if (!(elapsedTime() < seconds.value())) {
        EndAction(true);
    }
}

}  // namespace engine::graphs
