#include "Engine/Graphs/WaitAction.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::graphs {

void WaitAction::CheckSeconds(const float& seconds) {
    if (!(seconds >= 0.0f)) {
        throw std::invalid_argument(fmt::format("expected 0 or more seconds, got {}", seconds));
    }
}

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
