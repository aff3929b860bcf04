#include "Gannet/Core/GNContextRoot.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDebug.h"

#include <memory>
#include <vector>

namespace Gannet {

namespace {

#ifdef BEACH_DEVELOPMENT_BUILD
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

// Every container ever made, the newest last. None is freed before the process ends: services
// handed out by an earlier root stay valid for the objects that outlive it.
std::vector<std::unique_ptr<GNContainer>>& Containers() {
    static std::vector<std::unique_ptr<GNContainer>> containers;
    return containers;
}

}  // namespace

namespace {
const engine::Time* clock = nullptr;
}

const engine::Time* GNContextRoot::Clock() {
    return clock;
}

IGNContainer* GNContextRoot::Container() {
    return Containers().empty() ? nullptr : Containers().back().get();
}

bool GNContextRoot::DebugFlagFor(bool debugRequested) {
    return kDevelopmentBuild || debugRequested;
}

void GNContextRoot::Awake() {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    clock = &runtime.time;
    GNDebug::SetDebug(DebugFlagFor(runtime.settings().debugRequested));
    container_ = Containers().emplace_back(std::make_unique<GNContainer>()).get();
    try {
        PreInit();
        Setup(*container_);
        container_->Inject();
        created_ = true;
    } catch (const std::exception& error) {
        // The game cannot run on a half-filled container (a broken data asset, a duplicate
        // binding): say why once and end the run.
        engine::LogError("context root '{}' cannot start: {}", gameObject().name(), error.what());
        runtime.RequestQuit(1);
    }
}

void GNContextRoot::Start() {
    if (created_) {
        Init(*container_);
    }
}

}  // namespace Gannet
