#include "Client/Root/GameOverlay.h"

#include "Gannet/Core/GNDebug.h"

namespace Client {

GameOverlay::GameOverlay(engine::Runtime& runtime) : overlay(runtime) {
    overlay.AddLineSource("Debug rays", [](std::vector<engine::DebugLine>& lines) {
        for (const Gannet::GNDebugRay& ray : Gannet::GNDebug::Rays()) {
            lines.push_back({ray.start, ray.start + ray.direction, ray.colour});
        }
        // Each ray lasts the frames it was drawn for, whether the overlay shows or not.
        Gannet::GNDebug::AdvanceRays();
    });
    clearHandler_ = Gannet::GNDebug::OnClear().Add([this] { overlay.ClearConsole(); });
}

GameOverlay::~GameOverlay() {
    Gannet::GNDebug::OnClear().Remove(clearHandler_);
}

}  // namespace Client
