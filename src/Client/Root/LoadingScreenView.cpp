#include "Client/Root/LoadingScreenView.h"

#include "Client/Root/BuildVersionData.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routines.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Gannet/Core/GNContextRoot.h"

#include <nlohmann/json.hpp>

namespace Client {

namespace {

// Made outside the coroutine: GCC 12 mishandles initializer lists in coroutines.
nlohmann::json AppAttributes() {
    return {{"appVersion", BuildVersionData::AppVersion()}};
}

}  // namespace

void LoadingScreenView::CheckAuthoring() const {
    engine::RequireSet("loadingSlider", loadingSlider);
}

const char* LoadingScreenView::OriginLine(int origin) {
    switch (origin) {
        case 1:
            return "No settings loaded this session; using cached values from a previous session.";
        case 2:
            return "New settings loaded this session; update values accordingly.";
        default:
            return "No settings loaded this session; using default values.";
    }
}

void LoadingScreenView::Awake() {
    // Owned by this component: should the loading scene go early, the boot stops with it.
    routines().Start(Boot(this), static_cast<const engine::Component*>(this));
}

engine::Routine LoadingScreenView::Boot(LoadingScreenView* view) {
    engine::Runtime& runtime = engine::Runtime::Of(view->graph());
    // The scene this script came in: it is made active only after it is built, and this
    // runs as it is built.
    engine::Scene& loadingScene = *view->gameObject().scene();
    co_await runtime.remoteConfig().CheckConnectivity();
    if (runtime.remoteConfig().isOnline()) {
        co_await StartRemoteConfig(&runtime, view->devKeyRemoteConfig,
                                   view->productionKeyRemoteConfig);
    }

    engine::LogDebug("Loading screen: loading {}", view->contextScene.key);
    engine::SceneLoadOperation& load = runtime.scenes.LoadSceneAsync(view->contextScene.key);
    // What the game makes from its first frame on (the piles' cash, the pools' instances)
    // belongs to the game scene, not to this one, which goes with all it holds.
    load.onCompleted = [&runtime](engine::SceneLoadOperation& done) {
        if (done.scene()) {
            runtime.graph.SetActiveScene(*done.scene());
        }
    };
    view->operation = &load;
    while (!load.isDone()) {
        view->loadingSlider->SetValue(load.progress());
        co_await engine::NextFrame{};
    }
    view->operation = nullptr;
    if (!load.error().empty()) {
        // Logged by the loader; with no game scene there is nothing to play.
        runtime.RequestQuit(1);
        co_return;
    }
    view->loadingSlider->SetValue(1.0f);
    co_await engine::NextFrame{};
    engine::LogDebug("Loading screen: {} is loaded; unloading the loading scene",
                     view->contextScene.key);
    runtime.scenes.UnloadSceneAsync(loadingScene);
}

engine::Routine LoadingScreenView::StartRemoteConfig(engine::Runtime* runtime, std::string devKey,
                                                     std::string productionKey) {
    if (devKey.empty() && productionKey.empty()) {
        co_return;
    }
    const bool debugRun = Gannet::GNContextRoot::DebugFlagFor(runtime->settings().debugRequested);
    engine::RemoteConfig& config = runtime->remoteConfig();
    co_await config.InitializeServices(debugRun ? "dev" : "production", runtime->store());
    if (!config.isSignedIn()) {
        co_await config.SignInAnonymously();
    }
    if (!config.isSignedIn()) {
        co_return;
    }
    config.SetEnvironmentId(debugRun ? devKey : productionKey);
    co_await config.Fetch(nlohmann::json::object(), AppAttributes());
    if (debugRun) {
        engine::LogInfo("{}", OriginLine(static_cast<int>(config.origin())));
    }
}

}  // namespace Client
